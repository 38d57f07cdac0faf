/*
 * Constructor and destructor of the application object, both defaulted.
 */
#include "app/App.h"

App::App() = default;
App::~App() = default;

/*
 * Maps each picture number to its control size and drawing function, and draws one on request.
 * Draw finds the recipe by a linear search of the table. It runs the recipe's function on a fresh
 * Figure, then collects the text faults and the finished image.
 */
#include "pictures/draw/Catalogue.h"

namespace drawing {

const std::vector<Recipe>& Catalogue() {
    static const std::vector<Recipe> pictures = {
        {168, {368, 87}, DrawLogo},
        {169, {202, 20}, DrawFluidSystems},
        {170, {472, 416}, DrawNaClKClPhases},
        {171, {394, 315}, DrawBestFitCotectic},
        {172, {252, 226}, DrawNaClKClFields},
        {173, {394, 336}, DrawOakesIceField},
        {174, {350, 396}, DrawCaCl2RichSide},
        {175, {350, 468}, DrawWaterRichCorner},
        {176, {400, 289}, DrawHeatingExample},
        {177, {379, 468}, DrawLiquidusFields},
        {178, {394, 400}, DrawLiquidusEnlarged},
        {179, {400, 355}, DrawIsotherms},
        {180, {300, 355}, DrawSolvus},
        {181, {650, 187}, DrawTielines},
    };
    return pictures;
}

// A number not in the table returns a default Drawn, with a null image and no faults; the scale is
// passed through unchecked.
Drawn Draw(int number, int scale) {
    for (const Recipe& recipe : Catalogue()) {
        if (recipe.number != number) continue;
        Figure figure(recipe.size, scale);
        recipe.draw(figure);
        Drawn out;
        out.faults = figure.faults();
        out.image = figure.finish();
        return out;
    }
    return {};
}

}  // namespace drawing

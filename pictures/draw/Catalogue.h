// The fourteen pictures by number, each with the size of the control that shows it and the
// function that draws it.
#pragma once

#include "pictures/draw/Figure.h"

#include <QImage>
#include <QSize>
#include <QStringList>

#include <vector>

namespace drawing {

struct Recipe {
    int number;
    QSize size;  // logical pixels: the size of the control that shows the picture
    void (*draw)(Figure&);
};

// 168 to 181, in order.
const std::vector<Recipe>& Catalogue();

struct Drawn {
    QImage image;       // size x scale pixels, device pixel ratio = scale
    QStringList faults; // texts that overlap or touch something
};

// Draws picture `number` at a whole scale (1 or 2). An unknown number gives a null image.
Drawn Draw(int number, int scale);

// The drawing functions, by picture.
void DrawLogo(Figure&);             // 168
void DrawFluidSystems(Figure&);     // 169
void DrawNaClKClPhases(Figure&);    // 170
void DrawBestFitCotectic(Figure&);  // 171
void DrawNaClKClFields(Figure&);    // 172
void DrawOakesIceField(Figure&);    // 173
void DrawCaCl2RichSide(Figure&);    // 174
void DrawWaterRichCorner(Figure&);  // 175
void DrawHeatingExample(Figure&);   // 176
void DrawLiquidusFields(Figure&);   // 177
void DrawLiquidusEnlarged(Figure&); // 178
void DrawIsotherms(Figure&);        // 179
void DrawSolvus(Figure&);           // 180
void DrawTielines(Figure&);         // 181

}  // namespace drawing

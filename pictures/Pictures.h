// The program's pictures, compiled into it and found by number (168 to 181). Each accessor loads
// its picture on the first call that finds it and returns the same object until ReleasePictures.
// A picture that is not among the resources gives nullptr (the control stays empty) and is
// looked for again on the next call.
//
// Every picture exists at the size of its control and drawn at twice that size. The accessor
// loads only the one the screens need: the 2x drawing (device pixel ratio 2) when a screen
// scales by more than 1, else the 1x one. Either way the picture's device-independent size is
// the size of its control.
#pragma once

class QPixmap;

const QPixmap* Logo10();      // 168: start window logo, 368 x 87
const QPixmap* fluid();       // 169: start window, the fluid systems, 202 x 20
const QPixmap* anhydrous0();  // 170: Details1, 472 x 416
const QPixmap* bestfit1();    // 171: Cor2, 394 x 315
const QPixmap* fields2();     // 172: TempH2ONaClKCl, 252 x 226
const QPixmap* oaks1();       // 173: Corrections, 394 x 336
const QPixmap* Ste1y();       // 174: Details3 right, 350 x 396
const QPixmap* Ste2y();       // 175: Details3 left, 350 x 468
const QPixmap* Fig9x();       // 176: Details4, 400 x 289
const QPixmap* Ste4y();       // 177: Details5 left, 379 x 468
const QPixmap* Ste3y();       // 178: Details5 right, 394 x 400
const QPixmap* Fig2LAST();    // 179: Cor1, 400 x 355
const QPixmap* Fig4LAST();    // 180: Cor3, 300 x 355
const QPixmap* Fig10LAST();   // 181: Cor4, 650 x 187

// Empties every cache, 168 to 181 in turn. Call while the QApplication still exists.
void ReleasePictures();

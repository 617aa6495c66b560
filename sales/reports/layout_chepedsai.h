#pragma once
// The print layout the sales by payment type report and the customer notes
// report share, under the program folder.
#include <QString>

QString ArquivoLayoutChePedSai();

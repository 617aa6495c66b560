#pragma once
// A page of a finished preview run as an image file: the page picture drawn
// on a white image of the page's size, written whole (temporary name, then
// rename); the format follows the file's suffix.
#include <QString>

class tRelSof1;

// False when the run has no such page or the file could not be written.
bool GravarImagemPagina(const tRelSof1& r, int pagina, const QString& arquivo);

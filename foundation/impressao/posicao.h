#pragma once
// Text-mode printing by column and line.  The output is a byte stream (a
// file, a printer device, a raw print queue or a buffer); the counters below
// say where the last write left it.  Lines end in CR LF, pages in a form feed.
#include <QByteArray>
#include <QString>
#include <cstdint>

class QIODevice;

// Where the text output stands: line, column and page, from 1.
extern std::uint16_t LinhaImpressao;
extern std::uint16_t ColunaImpressao;
extern std::uint16_t PaginaImpressao;
// 0: texts are written in code page 850, the matrix printers' own; 1: written
// unchanged (Windows-1252, for text files and ordinary printers); any other
// value: nothing is written, though the column still advances.
extern std::uint16_t ModoConversaoTexto;
// Accents are removed before writing (bank slips).
extern bool RemoverAcentosImpressao;

// Puts the counters at page 1, line 1, column 1.
void ReiniciarPosicaoImpressao();

// Writes line ends until LinhaImpressao reaches linha (the column going back
// to 1 at each), blanks until ColunaImpressao reaches coluna, then the text;
// the column grows by the text's length.  A position above or left of the
// current one writes the text where the output stands.  A failed write
// raises EArquivo.
void EscreverNaPosicao(int coluna, int linha, const QString& texto, QIODevice& arquivo);
// A form feed (byte 12): page + 1, line and column back to 1.
void SaltarPagina(QIODevice& arquivo);

// The text in code page 850 (every character that code page has; "?" for
// the others).
QByteArray ConverterCodigoDos(const QString& texto);

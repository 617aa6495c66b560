#pragma once
// The correction letter (CC-e) of an authorised NF-e: an event sent to the
// authority, numbered 1 to 19 per note; every accepted letter is kept in
// CarCorEle, the last one's processed event in the archive beside the
// note's document ("-cce.xml"), and it is printed at once.
#include <QString>

class FormNotaFiscal;

// The most letters a note may carry.
constexpr int MaximoCartasCorrecao = 19;
// The correction as it goes out: on one line, blanks trimmed and each run
// of blanks made one (the event's schema refuses line breaks and
// surrounding blanks, and the writer joins blanks).
QString TextoCartaCorrecao(const QString& digitado);
// Whether a correction may go: at least 15 characters as it goes out.
bool TextoCartaCorrecaoValido(const QString& digitado);
// The highest sequence of the note's letters (0 when it has none).
int UltimaSequenciaCarta(int cNotFis);
// The archive file of the note's letter: "\Db\xml\" + pasta + "\" + pasta +
// key + "-cce.xml" under the program folder.
QString ArquivoCartaCorrecao(const QString& pasta, const QString& chave);

// "Carta de correção eletrônica CC-e" on the form's current note.
void gerCarCorEleClick(FormNotaFiscal& f);
// The menu items and the assistant's "Gerar Carta de Correção".
void LigarCartaCorrecao(FormNotaFiscal& f);

#pragma once
// TLeitor: the engine's reader of XML text.  It builds no tree: it cuts
// element texts out of the document by searching their start and end tags
// as plain text, keeps them in 11 nesting levels, and reads single fields of
// the current group by tag name.  Suppliers' files are untrusted: every cut
// is bounds-checked, and truncated or garbage text reads as absent.
#include <QString>
#include <array>

#include "nfe/model/enumerados.h"
#include "nfe/model/valor_campo.h"

class QIODevice;

class TLeitor {
public:
  static constexpr int QuantidadeNiveis = 11;

  QString Arquivo;  // the whole XML
  QString Grupo;    // the element rExtrai cut last

  // The file's lines joined by CR LF (UTF-8, a byte-order mark dropped); a
  // missing or unreadable file raises EArquivo.
  bool CarregarArquivo(const QString& CaminhoArquivo);
  // All the data of the stream, as UTF-8.
  bool CarregarArquivo(QIODevice& Stream);

  // The item-th (from 1) element TagInicio of level nivel - 1 (level 0 is
  // Arquivo), through the first TagFim end tag after its start (TagFim blank:
  // TagInicio).  It becomes Grupo and level nivel.  When absent: empty,
  // Grupo empty and level nivel untouched.
  QString rExtrai(int nivel, const QString& TagInicio, const QString& TagFim = {}, int item = 1);
  // The elements TagInicio of level nivel - 1 in one forward pass: each call
  // gives what rExtrai gives for the next item (Posicao starts at 0 and
  // moves on; -1 once the text has no more), so reading every item costs
  // one reading of the text.
  QString rExtraiSeguinte(int nivel, const QString& TagInicio, qsizetype& Posicao);
  // The element TAG of Grupo ("<TAG>" exactly, any letter case), converted
  // by Tipo: tcStr decoded text, tcEsp raw text, tcInt its digits (qint64),
  // dates and times a QDateTime (null when empty), decimals a double.  With
  // TAGparada, a TAG found after "<TAGparada>" reads as absent.  A malformed
  // date or time raises EConvertError; tcBoolStr, tcStrOrig and tcNumStr
  // with a value raise tMeuErro "Tag <TAG> com conteúdo inválido. value".
  TValorCampo rCampo(TnfTipoCampo Tipo, const QString& TAG, const QString& TAGparada = {});
  // CNPJ, or CPF when the CNPJ is absent or blank.
  QString rCampoCNPJCPF(const QString& TAGparada = {});
  // The value of attribute Atributo in Grupo, between double quotes or
  // apostrophes, decoded; searched from the first Tag when Tag occurs.
  QString rAtributo(const QString& Atributo, const QString& Tag = {});
  // 1-based position of the last (possibly overlapping) occurrence; 0 when
  // there is none.
  static int PosLast(const QString& SubStr, const QString& S);

  const QString& Nivel(int n) const { return FNivel.at(n); }

private:
  std::array<QString, QuantidadeNiveis> FNivel;
};

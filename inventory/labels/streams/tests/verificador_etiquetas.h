#pragma once
// A checker of label streams written from the printer languages' public
// programmer's manuals, independent of the streams' code: command lines
// ended by CR LF, record field counts, numeric ranges, bar-code selection
// codes with their wide-to-narrow ratios, quoted data with escapes.  Each
// function answers the faults found (none: an empty list).
#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace verificador_etiquetas {

inline QStringList Linhas(const QByteArray& bytes, QStringList& falhas) {
  if (!bytes.endsWith("\r\n")) falhas << "o fluxo não termina em CR LF";
  QStringList linhas;
  const QList<QByteArray> partes = bytes.split('\n');
  for (int i = 0; i + 1 < partes.size(); ++i) {  // the last part is what follows the final LF
    QByteArray l = partes[i];
    if (!l.endsWith('\r')) falhas << "LF sem CR: " + QString::fromLatin1(l);
    else l.chop(1);
    if (l.contains('\r')) falhas << "CR dentro da linha: " + QString::fromLatin1(l);
    linhas << QString::fromLatin1(l);
  }
  return linhas;
}

// "..." with \" and \\ as the only escapes.
inline bool DadoEntreAspas(const QString& d) {
  if (d.size() < 2 || !d.startsWith('"') || !d.endsWith('"')) return false;
  for (int i = 1; i < d.size() - 1; ++i) {
    if (d[i] == '"') return false;
    if (d[i] == '\\') {
      if (i + 1 >= d.size() - 1 || (d[i + 1] != '"' && d[i + 1] != '\\')) return false;
      ++i;
    }
  }
  return true;
}

inline bool Inteiro(const QString& t, int minimo, int maximo) {
  bool ok = false;
  const int v = t.toInt(&ok);
  return ok && !t.startsWith('+') && v >= minimo && v <= maximo;
}

// What each of the two languages accepts where they differ: the resident
// fonts of the A record (1 to 5; letters name fonts sent to the printer)
// and the gap of the Q command, in dots (0 for continuous media).
struct RegrasEplOuPplb {
  QString fimFolha;
  int fonteMaxima;
  int espacoMinimo, espacoMaximo;
};

inline bool EspacoAceito(const QString& linha, const RegrasEplOuPplb& regras) {
  const int espaco = linha.mid(linha.indexOf(',') + 1).toInt();
  return espaco == 0 || (espaco >= regras.espacoMinimo && espaco <= regras.espacoMaximo);
}

// The A (text) and B (bar code) records and the commands that PPLB and
// EPL2 share.
inline QStringList VerificarEplOuPplb(const QByteArray& bytes, const RegrasEplOuPplb& regras) {
  const QString& fimFolha = regras.fimFolha;
  QStringList falhas;
  static const QStringList kIntercalado = {"2", "2C", "2D", "2G"};
  static const QStringList kTipos = {"0", "1", "1A", "1B", "1C", "1E", "2", "2C", "2D", "2G", "2U", "3", "3C", "9",
                                     "E30", "E32", "E35", "E80", "E82", "E85", "K", "P", "UA0", "UA2", "UA5", "UE0",
                                     "UE2", "UE5", "J", "L", "M", "S"};
  static const QRegularExpression kComando(
      R"(^(N|ZT|ZB|JF|JB|O|S[0-6]|D([0-9]|1[0-5])|q\d+|Q\d+,\d+|R\d+,\d+|P\d+(,\d+)?)$)");
  for (const QString& l : Linhas(bytes, falhas)) {
    if (l.startsWith('A') || l.startsWith('B')) {
      const int aspas = l.indexOf('"');
      if (aspas < 0) { falhas << "registro sem dado entre aspas: " + l; continue; }
      if (!DadoEntreAspas(l.mid(aspas))) falhas << "dado entre aspas inválido: " + l;
      if (!l.mid(aspas - 1, 1).startsWith(',')) { falhas << "dado sem vírgula antes: " + l; continue; }
      const QStringList p = l.mid(1, aspas - 2).split(',');
      const bool texto = l.startsWith('A');
      if (p.size() != (texto ? 7 : 8)) { falhas << "número de parâmetros: " + l; continue; }
      if (!Inteiro(p[0], 0, 9999) || !Inteiro(p[1], 0, 9999)) falhas << "posição fora da faixa: " + l;
      if (!Inteiro(p[2], 0, 3)) falhas << "rotação: " + l;
      if (texto) {
        if (!Inteiro(p[3], 1, regras.fonteMaxima) && !QRegularExpression("^[A-Z]$").match(p[3]).hasMatch())
          falhas << "fonte: " + l;
        if (!Inteiro(p[4], 1, 6) || !Inteiro(p[5], 1, 9)) falhas << "multiplicador: " + l;
        if (p[6] != "N" && p[6] != "R") falhas << "reverso: " + l;
        continue;
      }
      if (!kTipos.contains(p[3])) falhas << "código de barras desconhecido: " + l;
      if (!Inteiro(p[4], 1, 10) || !Inteiro(p[5], 1, 30) || !Inteiro(p[6], 1, 9999)) falhas << "barras: " + l;
      if (kIntercalado.contains(p[3]) && (p[5].toInt() < 2 * p[4].toInt() || p[5].toInt() > 3 * p[4].toInt()))
        falhas << "2 de 5 intercalado pede a barra larga de 2 a 3 vezes a estreita: " + l;
      if (p[7] != "B" && p[7] != "N") falhas << "legenda: " + l;
    } else if (!kComando.match(l).hasMatch()) {
      falhas << "comando desconhecido: " + l;
    } else if (l.startsWith('Q') && !EspacoAceito(l, regras)) {
      falhas << "espaço entre etiquetas fora da faixa: " + l;
    }
  }
  if (!bytes.endsWith((fimFolha + "\r\n").toLatin1())) falhas << "o fluxo não termina em " + fimFolha;
  return falhas;
}

inline QStringList VerificarEPL2(const QByteArray& bytes) { return VerificarEplOuPplb(bytes, {"P1", 5, 16, 240}); }
inline QStringList VerificarPPLB(const QByteArray& bytes) { return VerificarEplOuPplb(bytes, {"P1,1", 5, 16, 240}); }

// PPLA: system commands after STX; inside a label format (STX "L" to "E")
// the records rotation, font or bar-code letter, two widths, three digits
// (bar height), row and column of four digits each, then the data.
inline QStringList VerificarPPLA(const QByteArray& bytes) {
  QStringList falhas;
  static const QRegularExpression kRegistro(R"(^([1-4])([0-9A-Za-z])([0-9A-O])([0-9A-O])(\d{3})(\d{4})(\d{4})(.*)$)");
  static const QRegularExpression kFormato(R"(^(D\d\d|H\d\d|P[A-Z]|A[1-2]|\^\d\d|Q\d{4})$)");
  bool formato = false;
  for (const QString& l : Linhas(bytes, falhas)) {
    if (!formato) {
      if (!l.startsWith(QChar(2))) falhas << "comando de sistema sem STX: " + l;
      formato = l == QString(QChar(2)) + "L";
      continue;
    }
    if (l == "E") { formato = false; continue; }
    if (kFormato.match(l).hasMatch()) continue;
    const QRegularExpressionMatch m = kRegistro.match(l);
    if (!m.hasMatch()) { falhas << "registro inválido: " + l; continue; }
    const QChar id = m.captured(2)[0];
    if (id.isDigit()) {
      if (id != '9' && m.captured(5) != "000") falhas << "fonte fixa com tamanho: " + l;
      continue;
    }
    const QChar letra = id.toUpper();
    if (letra < 'A' || letra > 'T') falhas << "código de barras desconhecido: " + l;
    const int larga = m.captured(3).toInt(nullptr, 36), estreita = m.captured(4).toInt(nullptr, 36);
    if (letra == 'D' && (larga < 2 * estreita || larga > 3 * estreita)) falhas << "2 de 5 intercalado: " + l;
    if (letra == 'F' && !QRegularExpression(R"(^\d{12}$)").match(m.captured(8)).hasMatch())
      falhas << "EAN-13 pede 12 dígitos: " + l;
    if (m.captured(5) == "000") falhas << "código de barras sem altura: " + l;
  }
  if (formato) falhas << "formato de etiqueta sem E";
  return falhas;
}

}  // namespace verificador_etiquetas

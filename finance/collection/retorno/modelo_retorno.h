#pragma once
// The layouts of retorno.ini: which bank a return file belongs to and where
// each field sits in its lines.  Sections and keys compare without regard
// to case and every value is trimmed (the INI class does both).
#include <QString>
#include <QStringList>
#include <optional>

class TIni;

// Characters inicio..fim of a line, counted from 1, both included.
struct PosicaoRetorno {
  int inicio = 0;
  int fim = 0;
};

class ModeloRetorno {
public:
  explicit ModeloRetorno(const TIni& ini) : ini_(ini) {}

  QString Valor(const QString& secao, const QString& chave) const;
  QStringList Chaves(const QString& secao) const;
  // Nothing for a missing or empty key; a value that is not "start,end"
  // is a configuration error (tMeuErro naming the section and key).
  std::optional<PosicaoRetorno> Posicao(const QString& secao, const QString& chave) const;
  // The trimmed text at the key's position of the line ("" without one).
  QString Texto(const QString& linha, const QString& secao, const QString& chave) const;

private:
  const TIni& ini_;
};

// The text at a position, trimmed; characters beyond the line are absent.
QString TextoNaPosicao(const QString& linha, PosicaoRetorno p);

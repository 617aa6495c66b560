#pragma once
// The endpoint table held in memory: an INI text whose lines beginning with
// ";" are comments, blank lines are ignored, names and values are trimmed,
// and section and key names compare without regard to case.  The first of
// two equal keys of a section answers.
#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class TabelaServicos {
public:
  using Chaves = QVector<QPair<QString, QString>>;  // key as written, value; file order

  void Carregar(const QStringList& linhas);
  bool Carregada() const { return carregada_; }
  bool SecaoExiste(const QString& secao) const;
  // Empty when the section or the key is missing.
  QString Ler(const QString& secao, const QString& chave) const;
  const Chaves& ChavesDaSecao(const QString& secao) const;
  int QuantidadeSecoes() const { return static_cast<int>(secoes_.size()); }

private:
  static QString Dobrar(const QString& nome) { return nome.toCaseFolded(); }
  QHash<QString, Chaves> secoes_;
  bool carregada_ = false;
};

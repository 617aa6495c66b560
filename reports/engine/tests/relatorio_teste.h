#pragma once
// A report run for the engine's tests: a temporary program folder, the
// dialog seam, the recording output, a layout file written by the test and
// a fresh engine loaded from it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPicture>
#include <QRegularExpression>
#include <memory>

#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/rsof1.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

class RelatorioTeste : public ::testing::Test {
protected:
  void SetUp() override {
    SeparadorDecimal = u',';
    SeparadorMilhar = u'.';
    DefinirImpressoraAtual(QString());
  }
  void TearDown() override {
    rel.reset();
    RelSof1 = nullptr;
  }

  // Writes \ini\<nome> (UTF-8, CR LF).
  void EscreverLayout(const QString& nome, const QString& texto) {
    QFile f(pasta.Arquivo("ini/" + nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QString(texto).replace("\n", "\r\n").toUtf8());
  }
  QByteArray LerArquivo(const QString& relativo) {
    QFile f(pasta.Arquivo(relativo));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // A new engine on \ini\<nome>, loaded.
  tRelSof1& Carregar(const QString& nome, const QString& nivel = {}) {
    rel = std::make_unique<tRelSof1>();
    RelSof1 = rel.get();
    rel->Arquivo = PastaSistema + "\\ini\\" + nome;
    rel->Carregar(nivel);
    return *rel;
  }

  // The objects drawn on a preview page, without the white page itself.
  static QStringList Objetos(const QPicture& pagina) {
    QStringList r;
    for (const QString& l : SaidasGravadas::Ler(pagina))
      if (!l.endsWith("#ffffff")) r << l;
    return r;
  }
  // The lines of a page that begin with prefixo.
  static QStringList Com(const QStringList& linhas, const QString& prefixo) {
    QStringList r;
    for (const QString& l : linhas)
      if (l.startsWith(prefixo)) r << l;
    return r;
  }
  // The y of the lines (second number after the kind).
  static QList<int> Ys(const QStringList& linhas) {
    QList<int> r;
    for (const QString& l : linhas) r << l.section(' ', 2, 2).toInt();
    return r;
  }

  PastaTeste pasta;
  DialogosRoteiro dialogos;
  SaidasGravadas gravadas;
  std::unique_ptr<tRelSof1> rel;
};

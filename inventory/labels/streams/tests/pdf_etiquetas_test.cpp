// test-label: unit
// The PDF target of printed labels in the print folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/sessao/sessao.h"
#include "inventory/labels/streams/pdf_etiquetas.h"
#include "testsupport/pasta_teste.h"

namespace {
class PdfEtiquetas : public ::testing::Test {
protected:
  void SetUp() override { anterior_ = PastaImpressao; }
  void TearDown() override { PastaImpressao = anterior_; }
  PastaTeste pasta_;
  QString anterior_;
};

TEST_F(PdfEtiquetas, PastaDeImpressaoRecebeSPdfNovo) {
  PastaImpressao = pasta_.Arquivo("impressao");
  QDir().mkpath(PastaImpressao);
  QFile antigo(PastaImpressao + "/s.pdf");
  ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
  antigo.write("antigo");
  antigo.close();
  EXPECT_EQ(PrepararPdfEtiquetas(), PastaImpressao + "/s.pdf");
  EXPECT_FALSE(QFileInfo::exists(PastaImpressao + "/s.pdf"));
}

TEST_F(PdfEtiquetas, SemPastaDeImpressaoNaoHaAlvo) {
  PastaImpressao = pasta_.Arquivo("nao_existe");
  EXPECT_TRUE(PrepararPdfEtiquetas().isEmpty());
  PastaImpressao.clear();
  EXPECT_TRUE(PrepararPdfEtiquetas().isEmpty());
}
}  // namespace

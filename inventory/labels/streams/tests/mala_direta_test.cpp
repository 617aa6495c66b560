// test-label: unit
// The mail-merge file: one row per label of each ticked product line, in
// Windows-1252, written whole in the temporary folder.
#include <QDir>
#include <QFileInfo>

#include "foundation/erros.h"
#include "foundation/sessao/sessao.h"
#include "inventory/labels/streams/mala_direta.h"
#include "inventory/labels/streams/tests/etiquetas_teste.h"

namespace {
using namespace etiquetas_teste;

class MalaDireta : public ::testing::Test {
protected:
  void SetUp() override {
    anterior_ = PastaArquivosTemporarios;
    PastaArquivosTemporarios = pasta_.Arquivo("tmp");
    QDir().mkpath(PastaArquivosTemporarios);
  }
  void TearDown() override { PastaArquivosTemporarios = anterior_; }
  QString Arquivo() const { return pasta_.Arquivo("tmp/EtiquetaMercadoria.csv"); }

  PastaTeste pasta_;
  QString anterior_;
};

TEST_F(MalaDireta, UmaLinhaPorEtiquetaDasLinhasMarcadas) {
  std::vector<LinhaEtiqueta> linhas = {{Produto("00012", "2", "CAMISA \"POLO\" D'ÁGUA"), true},
                                       {Produto("00013", "5", "NÃO MARCADA"), false},
                                       {Produto("00014", "1", "CALÇA"), true}};
  ASSERT_EQ(GravarMalaDireta(linhas), Arquivo());
  CompararDourado(LerArquivo(Arquivo()), "mala_direta.csv");
  EXPECT_EQ(QDir(pasta_.Arquivo("tmp")).entryList(QDir::Files | QDir::Hidden), QStringList{"EtiquetaMercadoria.csv"});
}

TEST_F(MalaDireta, QuantidadeQueNaoEInteiraNaoGravaArquivo) {
  std::vector<LinhaEtiqueta> linhas = {{Produto("00012", "2"), true}, {Produto("00013", "1,5"), true}};
  EXPECT_THROW(GravarMalaDireta(linhas), EConvertError);
  EXPECT_FALSE(QFileInfo::exists(Arquivo()));
}

TEST_F(MalaDireta, ListaVaziaNaoGravaNada) {
  EXPECT_TRUE(GravarMalaDireta({}).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Arquivo()));
  // Lines but none ticked: the header alone.
  ASSERT_FALSE(GravarMalaDireta({{Produto("00012", "2"), false}}).isEmpty());
  EXPECT_EQ(LerArquivo(Arquivo()),
            "C\xF3" "digo;Quantidade;C\xF3" "d.Barras;Mercadoria;Unidade;VlrVenda;C\xF3" "d.Se\xE7\xE3" "o;Se\xE7\xE3"
            "o;C\xF3" "d.SubSe\xE7\xE3" "o;SubSe\xE7\xE3" "o");
}
}  // namespace

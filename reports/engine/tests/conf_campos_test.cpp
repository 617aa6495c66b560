// The field settings of direct text reports: defaults, the per-run store,
// conditional formats and the widths written in column set-up mode.
#include "reports/engine/conf_campos.h"

#include <gtest/gtest.h>

#include <QFile>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/erros.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/pasta_teste.h"

namespace {

class ConfCampos : public ::testing::Test {
protected:
  void SetUp() override {
    SeparadorDecimal = u',';
    SeparadorMilhar = u'.';
  }
  // A layout file with this text (empty: no file on disk).
  TIni& Layout(const QString& texto) {
    const QString arquivo = pasta.Arquivo("ini/Campos.ini");
    if (!texto.isEmpty()) {
      QFile f(arquivo);
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(texto.toUtf8());
    }
    ini = std::make_unique<TIni>(arquivo);
    return *ini;
  }
  PastaTeste pasta;
  std::unique_ptr<TIni> ini;
  TmovConTexRel conf;
};

TEST_F(ConfCampos, CampoNuncaConfiguradoUsaOsPadroes) {
  conf.AbreIni(Layout("[Campos]\nCodigo=1\nNome=1\n"), 8, 80, false);
  EXPECT_EQ(conf.Campos, QStringList({"Codigo", "Nome"}));
  EXPECT_EQ(conf.TamRel, 80);
  EXPECT_TRUE(conf.vExiArqCon);
  conf.LerCon("Valor");
  EXPECT_EQ(conf.Fonte().family(), "Courier New");
  EXPECT_EQ(conf.Fonte().pointSize(), 8);
  EXPECT_FALSE(conf.Fonte().bold());
  EXPECT_EQ(conf.CorFonte(), QColor(Qt::black));
  EXPECT_EQ(conf.CorFundo(), QColor(Qt::white));
  EXPECT_FALSE(conf.UsaForCon());
  EXPECT_EQ(conf.Atual().tamCam, "15");
  EXPECT_EQ(conf.Atual().posCol, "");
  EXPECT_EQ(conf.AlturaLinha(), 15);
  EXPECT_TRUE(conf.Atual().rg1Visible);
  EXPECT_EQ(conf.Atual().rg1ItemIndex, 1);

  TmovConTexRel doze;
  doze.AbreIni(*ini, 12, 80, false);
  doze.LerCon("Valor");
  EXPECT_EQ(doze.AlturaLinha(), 26);
  EXPECT_EQ(doze.Fonte().pointSize(), 12);
}

TEST_F(ConfCampos, CampoConfiguradoEGuardadoNaExecucao) {
  conf.AbreIni(Layout("[Informacoes]\nColunas=132\n[AlturaLinha.Layout]\nAlturaLinha=22\n"
                      "[Valor.Layout]\nFont.Name=Arial\nFont.Size=10\nFont.Color=255\nFont.Style.Bold=1\n"
                      "Font.Style.Italic=TRUE\nBackground=65535\nUsaForCon=1\nTamanhoAtual=20\nPosicaoColuna=5\nvisivel=2\n"
                      "[Oculto.Layout]\nVisivel=0\n"),
               8, 80, false);
  EXPECT_EQ(conf.TamRel, 132);
  conf.LerCon("valor");   // fields are found without regard to case
  EXPECT_EQ(conf.Fonte().family(), "Arial");
  EXPECT_EQ(conf.Fonte().pointSize(), 10);
  EXPECT_TRUE(conf.Fonte().bold());
  EXPECT_TRUE(conf.Fonte().italic());
  EXPECT_EQ(conf.CorFonte(), QColor(255, 0, 0));
  EXPECT_EQ(conf.CorFundo(), QColor(255, 255, 0));
  EXPECT_TRUE(conf.UsaForCon());
  EXPECT_EQ(conf.Atual().tamCam, "20");
  EXPECT_EQ(conf.Atual().posCol, "5");
  EXPECT_EQ(conf.AlturaLinha(), 22);
  EXPECT_FALSE(conf.Atual().rg1Visible);   // 2: always shown, no choice offered
  conf.LerCon("Oculto");
  EXPECT_EQ(conf.Atual().rg1ItemIndex, 0);
  EXPECT_TRUE(conf.Atual().rg1Visible);
  // Within the run a field's settings come from memory.
  ini->WriteString("Valor.Layout", "TamanhoAtual", "40");
  conf.LerCon("Valor");
  EXPECT_EQ(conf.Atual().tamCam, "20");
  TmovConTexRel outraExecucao;
  outraExecucao.AbreIni(*ini, 8, 80, false);
  outraExecucao.LerCon("Valor");
  EXPECT_EQ(outraExecucao.Atual().tamCam, "40");
}

TEST_F(ConfCampos, FormatacaoCondicionalPeloTipoDoCampo) {
  conf.AbreIni(Layout("[Valor.Layout]\nUsaForCon=1\nForCon3.Condicao=0\nForCon3.ValCondicao=100\n"
                      "ForCon3.Font.Color=255\nForCon3.Background=65535\nForCon3.Font.Style.Bold=1\n"
                      "ForCon4.Condicao=2\nForCon4.ValCondicao=1.500,00\nForCon4.Background=0\n"),
               8, 80, false);
  // As numbers 1.500,00 > 100: the first condition that holds is used.
  conf.LerCon("Valor");
  conf.ConForCon("Valor", "1.500,00", TFieldType::ftFloat);
  EXPECT_EQ(conf.CorFundo(), QColor(255, 255, 0));
  EXPECT_EQ(conf.CorFonte(), QColor(255, 0, 0));
  EXPECT_TRUE(conf.Fonte().bold());
  EXPECT_EQ(conf.Fonte().pointSize(), 8);   // the report's size by default
  // As text, "1.500,00" is smaller than "100"; "=" holds on the same text.
  conf.LerCon("Valor");
  conf.ConForCon("Valor", "1.500,00", TFieldType::ftString);
  EXPECT_EQ(conf.CorFundo(), QColor(0, 0, 0));
  conf.LerCon("Valor");
  conf.ConForCon("Valor", "0", TFieldType::ftString);
  EXPECT_EQ(conf.CorFundo(), QColor(Qt::white));   // none holds: the field's own format
  // A type with no comparison: none holds.
  conf.LerCon("Valor");
  conf.ConForCon("Valor", "1.500,00", TFieldType::ftBoolean);
  EXPECT_EQ(conf.CorFundo(), QColor(Qt::white));
}

TEST_F(ConfCampos, CondicaoDeDataComparaDatasEFalhaComTextoInvalido) {
  conf.AbreIni(Layout("[Venc.Layout]\nForCon1.Condicao=4\nForCon1.ValCondicao=01/02/2024\nForCon1.Background=255\n"),
               12, 80, false);
  conf.LerCon("Venc");
  conf.ConForCon("Venc", "31/01/2024", TFieldType::ftDate);
  EXPECT_EQ(conf.CorFundo(), QColor(255, 0, 0));
  conf.LerCon("Venc");
  conf.ConForCon("Venc", "15/02/2024", TFieldType::ftDate);
  EXPECT_EQ(conf.CorFundo(), QColor(Qt::white));
  EXPECT_THROW(conf.ConForCon("Venc", "amanhã", TFieldType::ftDate), EConvertError);
}

TEST_F(ConfCampos, ModoDeConfiguracaoGravaLarguraEColunaUmaVez) {
  TIni& layout = Layout({});
  conf.AbreIni(layout, 8, 96, true);
  EXPECT_FALSE(conf.vExiArqCon);
  EXPECT_EQ(layout.ReadString("Informacoes", "Colunas"), "96");
  conf.aplicarTamCamPosCol("Nome", 30, 10, 15);
  EXPECT_EQ(layout.ReadString("Nome.Layout", "TamanhoAtual"), "30");
  EXPECT_EQ(layout.ReadString("Nome.Layout", "PosicaoColuna"), "10");
  EXPECT_EQ(layout.ReadString("AlturaLinha.Layout", "AlturaLinha"), "15");
  conf.aplicarTamCamPosCol("Nome", 50, 20, 15);   // a field with a width is left alone
  EXPECT_EQ(layout.ReadString("Nome.Layout", "TamanhoAtual"), "30");
  EXPECT_EQ(conf.salvaTamAual, QStringList({"Nome=30"}));

  TmovConTexRel semConfigurar;
  semConfigurar.AbreIni(layout, 8, 96, false);
  semConfigurar.aplicarTamCamPosCol("Codigo", 6, 1, 15);
  EXPECT_FALSE(semConfigurar.IniExisteChave("Codigo.Layout", "TamanhoAtual"));
  EXPECT_TRUE(semConfigurar.IniExisteChave("nome.layout", "tamanhoatual"));
}

}  // namespace

// test-label: db
// The product register's record panel as a person fills it: the edits take
// what is typed and the post writes it, the section shows its name and
// kind, the real profit and the stock are computed; a product without its
// description or section, with a short NCM or an unknown fiscal code is not
// posted; an exported reference cannot be retyped; extra prices follow the
// sale value under their installation option.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/aplicacao.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/novolabe.h"
#include "masterdata/products/tests/banco_produtos.h"

namespace {

class PainelProduto : public RegistroProdutosTeste {
protected:
  void SetUp() override {
    RegistroProdutosTeste::SetUp();
    if (HasFatalFailure()) return;
    Exec("insert into secmer (cod, secmer, tip) values (1, 'Confecção', 0)");
    CarregarSecoes();
    Aplicacao::InstalarTratador([this](std::exception_ptr e) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& x) {
        erros << QString::fromUtf8(x.what());
      }
    });
  }
  void TearDown() override {
    Aplicacao::InstalarTratador({});
    RegistroProdutosTeste::TearDown();
  }
  QLineEdit* Edit(const char* nome) {
    auto* e = form->findChild<QLineEdit*>(nome);
    EXPECT_NE(e, nullptr) << nome;
    return e;
  }
  // Types into the edit over what it shows and confirms with Enter.
  void Digitar(const char* nome, const QString& texto) {
    QLineEdit* e = Edit(nome);
    if (!e) return;
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    e->setCursorPosition(0);
    if (!texto.isEmpty()) QTest::keyClicks(e, texto);
    QTest::keyClick(e, Qt::Key_Return);
  }
  void Botao(const char* nome) {
    auto* b = form->nav->findChild<QToolButton*>(nome);
    ASSERT_NE(b, nullptr) << nome;
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  // A new product with its description, posted from the navigator.
  void NovoProduto(const QString& descricao) {
    Botao("fInsert");
    Digitar("eMer", descricao);
  }
  int Produtos() { return Texto("select count(*) from mercador").toInt(); }

  QStringList erros;
};

TEST_F(PainelProduto, SemDescricaoOuSecaoNaoEntra) {
  struct Caso {
    const char* descricao;
    const char* secao;
    const char* legenda;
  };
  for (const Caso& c : {Caso{"", "1", "Descrição"}, Caso{"   ", "1", "Descrição"}, Caso{"Camisa", "", "Seção"}}) {
    SCOPED_TRACE(c.legenda);
    AbrirRegistro();
    erros.clear();
    NovoProduto(QString::fromUtf8(c.descricao));
    Digitar("eCodSecMer", QString::fromLatin1(c.secao));
    Botao("fPost");
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QString::fromUtf8(c.legenda))) << erros[0].toStdString();
    EXPECT_EQ(Produtos(), 0) << "nem a linha nem as variantes";
    EXPECT_TRUE(form->p->Editando());
    form->p->Cancel();
  }
}

TEST_F(PainelProduto, NcmCurtoRecusadoSoComNotaFiscal) {
  RegCli.Cadastro[EmpresaAtual].NotaFiscal = true;
  AbrirRegistro();
  EXPECT_EQ(form->p->FieldByName("Ncm")->EditMask, "9999.99.99;1;_");
  NovoProduto("Camisa");
  dialogos.EsperarMensagem("Favor conferir o NCM pois ele precisa ter 8 dígitos", 1);
  Digitar("eNcm", "6109100");
  EXPECT_TRUE(form->p->FieldByName("Ncm")->IsNull());
  Digitar("eNcm", "61091000");
  Botao("fPost");
  EXPECT_EQ(Texto("select ncm from mercador"), "6109.10.00");

  RegCli.Cadastro[EmpresaAtual].NotaFiscal = false;
  AbrirRegistro();
  NovoProduto("Calca");
  Digitar("eNcm", "6203");
  Botao("fPost");
  EXPECT_EQ(Produtos(), 2) << "sem notas fiscais o NCM não é conferido";
}

TEST_F(PainelProduto, CodigoFiscalDesconhecidoRecusado) {
  RegCli.Cadastro[EmpresaAtual].NotaFiscal = true;
  Exec("insert into orimer (cod, orimer) values (0, 'Nacional')");
  Exec("insert into sitopesimnac (cod, sitopesimnac) values (102, 'Sem crédito')");
  Exec("insert into triicm (cod, triicm) values (0, 'Tributada')");
  struct Caso {
    const char* edit;
    const char* errado;
    const char* certo;
    const char* mensagem;
  };
  for (const Caso& c : {Caso{"eCodOriMer", "9", "0", "O campo Origem está incorreto"},
                        Caso{"eCodSitOpeSimNac", "103", "102", "O campo CSOSN está incorreto"},
                        Caso{"eCodTriIcm", "41", "0", "O campo TribICMS está incorreto"}}) {
    SCOPED_TRACE(c.edit);
    Exec("delete from mercador");
    AbrirRegistro();
    NovoProduto("Camisa");
    Digitar(c.edit, QString::fromLatin1(c.errado));
    dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    Botao("fPost");
    EXPECT_EQ(Produtos(), 0);
    Digitar(c.edit, QString::fromLatin1(c.certo));
    Botao("fPost");
    EXPECT_EQ(Produtos(), 1);
  }
}

TEST_F(PainelProduto, CamposDigitadosGravadosEMostrados) {
  Exec("insert into marca (cod, mar) values (3, 'Acme')");
  Exec("insert into subsecmer (cod, subsecmer) values (4, 'Verão')");
  AbrirRegistro();
  NovoProduto("Camisa");
  const std::pair<const char*, const char*> digitados[] = {
      {"eCodSubSecMer", "4"},  {"eCodMar", "3"},     {"eVol", "2"},        {"ePesLiq", "0,35"},
      {"ePesBru", "0,4"},      {"eAliIcm", "-1"},    {"eCodFis", "5"},     {"eEstMin", "10"},
      {"ePorCom", "3,5"},      {"eIndKan", "1,25"},  {"eCodAnp", "210203001"}, {"eValBasCalSTRet", "50"},
      {"eValIcmSTRet", "9"},   {"eValCus", "80"},    {"eValVen", "100"}};
  for (const auto& [edit, texto] : digitados) Digitar(edit, QString::fromLatin1(texto));
  for (const char* marca : {"cbUtiDes", "cbNaoImpTab", "cbNaoImpEti"}) {
    auto* c = form->findChild<QCheckBox*>(marca);
    ASSERT_NE(c, nullptr) << marca;
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
  }
  EXPECT_EQ(Edit("eSecMer")->text().trimmed(), "Confecção");
  EXPECT_EQ(Edit("eTipMer")->text().trimmed(), "Produto Final");
  EXPECT_TRUE(Edit("ePorLucRea")->isReadOnly());
  Botao("fPost");

  EXPECT_EQ(Texto("select concat_ws('|', codsubsecmer, codmar, vol, pesliq, pesbru, aliicm, codfis, estmin, porcom, "
                  "indkan, codanp, valbascalstret, valicmstret, utides, naoimptab, naoimpeti, valcus, valven) from mercador"),
            "4|3|2|0.35|0.4|-1|5|10|3.5|1.25|210203001|50|9|1|1|1|80|100");
  // Shown again, the product has its real profit at four decimals.
  AbrirRegistro();
  form->p->First();
  ASSERT_EQ(form->p->RecordCount(), 1);
  EXPECT_EQ(Edit("ePorLucRea")->text(), "25,0000");
  // Every caption of the panel is a caption, never "@AUTO" or ":" alone.
  auto* painel = form->findChild<QScrollArea*>("qt_sbDad")->widget();
  for (tNovoLabel* l : painel->findChildren<tNovoLabel*>()) {
    const QString texto = l->text();
    EXPECT_TRUE(texto.size() > 1 && texto.endsWith(u':') && texto != "@AUTO") << l->objectName().toStdString();
  }
  EXPECT_EQ(form->findChild<tNovoLabel*>("lAliIcm")->text(), "Alíquota ICMS:");
  EXPECT_EQ(Edit("eAliIcm")->toolTip(), "0 isento, -1 substituição tributária, -2 não incide");
}

// The real profit follows each value typed, before the product is posted:
// over the cost, or over the sale value where the shop reads margins so.
TEST_F(PainelProduto, LucroRealSegueCustoPrecoEMargemDigitados) {
  struct Passo {
    const char* edit;
    const char* texto;
    const char* lucro;
  };
  struct Caso {
    const char* modo;
    std::vector<Passo> passos;
  };
  const Caso casos[] = {
      {"0", {{"eValCus", "80", "0,0000"}, {"eValVen", "100", "25,0000"}, {"eValVen", "120", "50,0000"},
             {"eMarLuc", "10", "10,0000"}, {"eValCus", "30", "10,0000"}}},
      {"1", {{"eValCus", "80", "0,0000"}, {"eValVen", "100", "20,0000"}, {"eMarLuc", "20", "20,0000"},
             {"eValVen", "160", "50,0000"}}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo);
    Exec("delete from config where con = 'LucSobValVen'");
    conexao->ExecSQL(QStringLiteral("insert into config (con, val) values ('LucSobValVen', '%1')").arg(c.modo));
    AbrirRegistro();
    NovoProduto("Camisa");
    for (const Passo& passo : c.passos) {
      SCOPED_TRACE(passo.edit + std::string("=") + passo.texto);
      Digitar(passo.edit, QString::fromLatin1(passo.texto));
      EXPECT_EQ(Edit("ePorLucRea")->text(), passo.lucro);
    }
    form->p->Cancel();
  }
}

TEST_F(PainelProduto, EstoqueDoLocalSoSemCoresNemTamanhos) {
  Exec("insert into mercador (cod, codbar, mer, codsecmer, filtro, ativo) values (1, 'CAM', 'Camisa', 1, 0, 1)");
  Exec("insert into iteest (codest, codmer, estest) values (1, 1, 7), (2, 1, 99)");
  CodEstoqueAtual = 1;
  AbrirRegistro();
  EXPECT_TRUE(Edit("eEstEst")->isVisibleTo(form));
  EXPECT_EQ(Edit("eEstEst")->text(), "7");
  RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true;
  AbrirRegistro();
  EXPECT_FALSE(Edit("eEstEst")->isVisibleTo(form));
  EXPECT_FALSE(Edit("ePorCom")->isVisibleTo(form));
  CodEstoqueAtual = 0;
}

// The panel keeps every control inside it; a small window scrolls it.
TEST_F(PainelProduto, PainelCabeEmJanelaPequena) {
  AbrirRegistro();
  form->resize(1000, 600);
  QCoreApplication::processEvents();
  auto* caixa = form->findChild<QScrollArea*>("qt_sbDad");
  QWidget* painel = caixa->widget();
  for (QWidget* w : painel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(QRect(QPoint(0, 0), painel->minimumSize()).contains(w->geometry())) << w->objectName().toStdString();
  EXPECT_LE(caixa->viewport()->width(), painel->minimumWidth());
}

TEST_F(PainelProduto, ReferenciaExportadaNaoSeRedigita) {
  Exec("insert into mercador (cod, codbar, mer, codsecmer, filtro, ativo, proexp) values "
       "(1, 'CAM', 'Camisa', 1, 0, 1, 1), (2, 'CAL', 'Calça', 1, 0, 1, null)");
  AbrirRegistro();
  ASSERT_TRUE(form->p->Locate("cod", 1));
  dialogos.EsperarMensagem("O produto já foi exportado ou já foi feito etiquetas", 1);
  QTest::keyClicks(Edit("eCodBar"), "X");
  EXPECT_EQ(Edit("eCodBar")->text().trimmed(), "CAM");
  EXPECT_FALSE(form->p->Editando());
  // A product never exported takes its new reference once the user asks
  // to change it (the register opens without automatic edit).
  ASSERT_TRUE(form->p->Locate("cod", 2));
  Digitar("eCodBar", "CAL2");
  EXPECT_FALSE(form->p->Editando()) << "browsing, the keys change nothing";
  Botao("fEdit");
  Digitar("eCodBar", "CAL2");
  Botao("fPost");
  EXPECT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
  EXPECT_EQ(Texto("select string_agg(codbar, ',' order by cod) from mercador"), "CAM,CAL2");
}

TEST_F(PainelProduto, DescricaoDoFornecedorUnicaComAOpcao) {
  Exec("insert into mercador (cod, codbar, mer, codsecmer, filtro, ativo, desfor) values "
       "(1, 'CAM', 'Camisa', 1, 0, 1, 'FORN-9')");
  Exec("select setval(pg_get_serial_sequence('mercador', 'cod'), 10)");
  for (const bool opcao : {true, false}) {
    SCOPED_TRACE(opcao);
    GravarValorIni("\\ini\\config.ini", "Instalacao." + QString::number(EmpresaAtual), "DesForUnica",
                   opcao ? "1" : "0");
    AbrirRegistro();
    NovoProduto("Camisa Nova");
    Digitar("eCodBar", "CAMN");
    Digitar("DesFor", "FORN-9");
    if (opcao) dialogos.EsperarMensagem("Descriçao de fornecedor está na referência CAM", 1);
    Botao("fPost");
    EXPECT_EQ(Produtos(), opcao ? 1 : 2) << erros.join('|').toStdString();
    if (form->p->Editando()) form->p->Cancel();
  }
}

TEST_F(PainelProduto, PrecosExtrasSeguemOValorDeVenda) {
  Exec("alter table mercador add column valven1 numeric, add column valven2 numeric");
  GravarValorIni("\\ini\\tabelas.ini", "mercador.campos", "ValVen1", "numeric");
  GravarValorIni("\\ini\\tabelas.ini", "mercador.campos", "ValVen2", "numeric");
  for (const bool opcao : {true, false}) {
    SCOPED_TRACE(opcao);
    Exec("delete from mercador");
    GravarValorIni("\\ini\\config.ini", "Instalacao." + QString::number(EmpresaAtual), "PrecosExtras",
                   opcao ? "1" : "0");
    AbrirRegistro();
    NovoProduto("Camisa");
    Digitar("eValVen", "100,00");
    Botao("fPost");
    EXPECT_EQ(Texto("select concat_ws('|', valven, valven1, valven2) from mercador"),
              opcao ? "100.00|101|102.01" : "100.00");
  }
}

}  // namespace

// test-label: db
// The item entry dialog opened as a document form opens it, on a real
// database: the grid of a reference's sizes, reader scans with automatic
// confirmation, the confirmation checks and the release of a large item
// discount, the read-only codes while altering.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "foundation/db/conexao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/registro.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {
namespace falso {
// The supervisor release as the item dialog reaches it: its answer is the
// test's.
class TMovCliDev : public TForm {
public:
  explicit TMovCliDev(QWidget* dono = nullptr) : TForm(dono) { setObjectName("MovCliDev"); }
};
}  // namespace falso

class InsProTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    RegistrarFormulariosEntradaItens();
    pgAnterior_ = Pg;
    empresaAnterior_ = RegCli.Cadastro[EmpresaAtual];
    Pg = tPg{};
    Pg.gCodUsuario = "1";
    RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = true;
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true;
    Relogio::DefinirAgora([this] { return QDateTime(QDate(2026, 5, 4), QTime(10, 0)).addMSecs(agora_ += passo_); });
    Exec("insert into tamanho (tam, ord) values ('G', 3), ('P', 1), ('M', 2)");
    Exec("insert into padmer (cod, padmer) values ('A', 'Azul'), ('B', 'Branco')");
    Exec("insert into mercador (cod, codbar, mer, uni, codpad, codtam, valven, valcus, codean, ativo) values "
         "(1, '100', 'Camisa', 'UN', 'A', 'G', 10, 6, null, 1), (2, '100', 'Camisa', 'UN', 'A', 'M', 10, 6, "
         "'7891234567895', 1), (3, '100', 'Camisa', 'UN', 'A', 'P', 10, 6, null, 1), (4, '100', 'Camisa', 'UN', "
         "'B', 'G', 10, 6, null, 1), (5, '100', 'Camisa', 'UN', 'B', 'M', 10, 6, null, 1), (6, '100', 'Camisa', "
         "'UN', 'B', 'P', 10, 6, null, 1), (7, '200', 'Meia', 'UN', '', '', 10, 6, '0000078912345', 1)");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    ControlarAcesso = false;
    Relogio::DefinirAgora({});
    RegCli.Cadastro[EmpresaAtual] = empresaAnterior_;
    Pg = pgAnterior_;
    BancoTeste::TearDown();
  }
  void Exec(const char* sql) { conexao->ExecSQL(QString::fromUtf8(sql)); }
  // Rights under control: each key given with its default.
  void Direitos(std::initializer_list<std::pair<const char*, int>> chaves) {
    for (const auto& [chave, padrao] : chaves)
      conexao->ExecSQL("insert into cadastro (mod, cad, des, valdef) values ('Vendas', $1, $1, $2)",
                       {QString::fromLatin1(chave), padrao});
    ControlarAcesso = true;
    LiberarConsultasPermissao();
  }

  // Types into the reference as a person (a second per key) or as a reader
  // (all at once), then Enter.
  void Referencia(TmovInsPro& f, const QString& codigo, bool leitor) {
    passo_ = leitor ? 0 : 1000;
    f.eCodMer->setFocus();
    QTest::keyClicks(f.eCodMer, codigo);
    QTest::keyClick(f.eCodMer, Qt::Key_Return);
    passo_ = 0;
  }
  static void Digitar(QLineEdit* e, const QString& texto) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, texto);
  }
  static QStringList Linha(const TmovInsPro& f, int linha) {
    QStringList r;
    for (int c = 0; c < f.sgQua->columnCount(); ++c) r << (f.sgQua->item(linha, c) ? f.sgQua->item(linha, c)->text() : "");
    return r;
  }

  // Opens the dialog as a document form does, sets it up, shows it and lets
  // the test play the person; returns the modal result.
  int Mostrar(const std::function<void(TmovInsPro&)>& preparar, const std::function<int(TmovInsPro&)>& acao,
              TmovInsPro** saida = nullptr) {
    QPointer<TmovInsPro> f;
    CriarFormulario(f);
    EXPECT_TRUE(f);
    f->TipMov = "CadPedSai";
    f->eCodMer->Latencia = 140;
    preparar(*f);
    f->eQua->setText("1");
    dialogos.EsperarModal("TmovInsPro", [&](QWidget& w) { return acao(static_cast<TmovInsPro&>(w)); });
    const int r = f->ShowModal();
    if (saida)
      *saida = f;
    else
      delete f;
    return r;
  }

  PastaTeste pasta;
  DialogosRoteiro dialogos;
  qint64 agora_ = 0;
  qint64 passo_ = 0;

private:
  tPg pgAnterior_;
  tRegCliCad empresaAnterior_;
};

TEST_F(InsProTeste, GradeMostraOsTamanhosDaCorNaOrdemEConfirmaAsQuantidades) {
  TmovInsPro* f = nullptr;
  const int r = Mostrar([](TmovInsPro&) {},
                        [&](TmovInsPro& d) {
                          EXPECT_TRUE(d.ModoGrade());
                          EXPECT_TRUE(d.pQuaTam->isEnabled());
                          EXPECT_FALSE(d.pQua->isEnabled());
                          EXPECT_EQ(d.pQua->height(), 1);
                          Referencia(d, "100", false);
                          EXPECT_EQ(d.eMer->text(), "Camisa");
                          Digitar(d.eCodPad, "A");
                          EXPECT_EQ(d.ePad->text(), "Azul");
                          EXPECT_EQ(Linha(d, 1), QStringList({"P", "M", "G"}));
                          EXPECT_EQ(Linha(d, 0), QStringList({"3", "2", "1"}));
                          for (int l : {0, 1})
                            EXPECT_EQ(d.sgQua->item(l, 1)->background().color(), d.sgQua->palette().color(QPalette::Button))
                                << "linhas de código e tamanho como fixas";
                          EXPECT_NE(d.sgQua->item(2, 1)->flags() & Qt::ItemIsEditable, 0);
                          EXPECT_EQ(d.lPadDis->text(), "A B ");
                          EXPECT_EQ(d.eValVenAtu->text().trimmed(), "10,00");
                          d.sgQua->item(2, 0)->setText("2");
                          d.sgQua->item(2, 2)->setText("1");
                          EXPECT_EQ(d.lQuaTot->text(), "3,00");
                          d.bAdi->click();
                          return d.ModalResult();
                        },
                        &f);
  EXPECT_EQ(r, mrOk);
  ASSERT_TRUE(f);
  EXPECT_EQ(Linha(*f, 2), QStringList({"2", "", "1"}));
  delete f;
}

// With labour charged by section (MaoObrPedSai) the variant found brings
// its section, whose kind the sales form reads; without it nothing opens.
TEST_F(InsProTeste, SecaoDaVarianteSoComMaoDeObraNaVenda) {
  Exec("insert into secmer (cod, secmer, tip) values (3, 'Serviços', 2)");
  Exec("update mercador set codsecmer = 3 where cod = 2");
  for (bool maoDeObra : {true, false}) {
    SCOPED_TRACE(maoDeObra ? "com mão de obra" : "sem");
    RegCli.Cadastro[EmpresaAtual].MaoObrPedSai = maoDeObra;
    TmovInsPro* f = nullptr;
    Mostrar([](TmovInsPro&) {},
            [&](TmovInsPro& d) {
              Referencia(d, "7891234567895", true);
              return d.ModalResult();
            },
            &f);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->tSecMer->Active(), maoDeObra);
    if (maoDeObra) {
      EXPECT_EQ(f->tSecMer->FieldByName("tip")->AsInteger(), 2);
    }
    delete f;
  }
}

// A production transfer takes the operation's price on the reference's
// production product after the colour; another operation has none.
TEST_F(InsProTeste, TransferenciaDeProducaoValeOPrecoDaOperacao) {
  RegCli.Cadastro[EmpresaAtual].Producao = true;
  Exec("insert into opeprome (codmerpro, codopepro, ord, valuni) values (1, 5, 1, 7.5)");
  for (const char* operacao : {"5", "6"}) {
    SCOPED_TRACE(operacao);
    QString valor;
    Mostrar([&](TmovInsPro& d) { d.vCodOpePro = operacao; },
            [&](TmovInsPro& d) {
              Referencia(d, "100", false);
              Digitar(d.eCodPad, "A");
              valor = d.eVal->text();
              return int(mrCancel);
            });
    EXPECT_EQ(valor, QString(operacao) == "5" ? "7,50" : "");
  }
}

// One dialog serves a series: an item priced as the one before still gets
// its unit value, so the second scan is confirmed too.
TEST_F(InsProTeste, SerieDeLeiturasComOMesmoPrecoConfirmaTodas) {
  QPointer<TmovInsPro> f;
  CriarFormulario(f);
  ASSERT_TRUE(f);
  f->TipMov = "CadPedSai";
  f->eCodMer->Latencia = 140;
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    f->eQua->setText("1");
    QString valor;
    dialogos.EsperarModal("TmovInsPro", [&](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      Referencia(d, "7891234567895", true);
      valor = d.eVal->text().trimmed();
      return d.ModalResult();
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(valor, "10,00");
  }
  delete f;
}

// One dialog, a series of items under changing price sources: each takes
// the price of its own source (the product's column for the table when it
// has one, else the table's row), and the dialog's product is the one
// looked up last.
TEST_F(InsProTeste, SerieDeItensTomaOPrecoDaFonteDeCadaVez) {
  RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = false;
  Exec("alter table mercador add column valven2 numeric(14, 4), add column porcom2 numeric(14, 4)");
  Exec("insert into mercador (cod, codbar, mer, uni, valven, valcus, ativo) values (8, '300', 'Luva', 'UN', 9, 5, 1)");
  Exec("update mercador set valven2 = case cod when 7 then 12.5 else 4 end, porcom2 = 3 where cod in (7, 8)");
  Exec("insert into tabpre (cod) values (3)");
  Exec("insert into itetabpr (codtabpre, codmer, valven) values (3, 7, 11)");
  const struct {
    const char* numTab;
    const char* referencia;
    const char* valor;
    int produto;
  } casos[] = {{"", "200", "10,00", 7}, {"2", "200", "12,50", 7}, {"3", "200", "11,00", 7},
               {"2", "200", "12,50", 7}, {"2", "300", "4,00", 8}};
  QPointer<TmovInsPro> f;
  CriarFormulario(f);
  ASSERT_TRUE(f);
  f->TipMov = "CadPedSai";
  f->eCodMer->Latencia = 140;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.numTab) + " " + c.referencia);
    f->NumTab = c.numTab;
    f->eQua->setText("1");
    QString valor;
    dialogos.EsperarModal("TmovInsPro", [&](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      Referencia(d, c.referencia, false);
      valor = d.eValVenAtu->text().trimmed();
      return int(mrCancel);
    });
    f->ShowModal();
    EXPECT_EQ(valor, c.valor);
    EXPECT_EQ(f->tMer->FieldByName("cod")->AsInteger(), c.produto);
  }
  delete f;
}

TEST_F(InsProTeste, LeitorDoEanConfirmaUmaUnidadeDaVarianteSalvoManual) {
  for (bool manual : {false, true}) {
    SCOPED_TRACE(manual ? "manual" : "automático");
    TmovInsPro* f = nullptr;
    const int r = Mostrar([](TmovInsPro&) {},
                          [&](TmovInsPro& d) {
                            d.cbAlt->setChecked(manual);
                            Referencia(d, "7891234567895", true);
                            if (manual) {
                              EXPECT_EQ(d.ModalResult(), mrNone);
                              EXPECT_EQ(d.eCodPad->text(), "A");
                              return int(mrCancel);
                            }
                            return d.ModalResult();
                          },
                          &f);
    ASSERT_TRUE(f);
    if (!manual) {
      EXPECT_EQ(r, mrOk);
      EXPECT_EQ(Linha(*f, 0), QStringList({"2"}));
      EXPECT_EQ(Linha(*f, 1), QStringList({"M"}));
      EXPECT_EQ(Linha(*f, 2), QStringList({"1"}));
      EXPECT_EQ(f->eCodMer->text(), "100");
      EXPECT_EQ(f->eVal->text().trimmed(), "10,00") << "confirmado já com o preço";
    }
    delete f;
  }
}

TEST_F(InsProTeste, LeituraDeDozeDigitosComQuatroZerosEBuscadaComTreze) {
  RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = false;
  TmovInsPro* f = nullptr;
  const int r = Mostrar([](TmovInsPro&) {},
                        [&](TmovInsPro& d) {
                          Referencia(d, "000078912345", true);
                          return d.ModalResult();
                        },
                        &f);
  EXPECT_EQ(r, mrOk);
  ASSERT_TRUE(f);
  EXPECT_EQ(Linha(*f, 0), QStringList({"7"}));
  EXPECT_EQ(f->eMer->text(), "Meia");
  delete f;
}

TEST_F(InsProTeste, PrecoAbaixoDaTabelaRecusadoComODireito) {
  RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = false;
  Direitos({{"CadPedSai.MudValUniCim", 1}, {"CadPedSai.DesIte", 0}, {"CadPedSai.VisGra", 0}});
  const struct {
    const char* valor;
    int resultado;
  } casos[] = {{"9,99", mrNone}, {"10,00", mrOk}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    const int r = Mostrar([](TmovInsPro&) {},
                          [&](TmovInsPro& d) {
                            if (c.resultado == mrNone)
                              dialogos.EsperarMensagem("Valor Unitário menor que o preço de tabela", 1);
                            Referencia(d, "200", false);
                            EXPECT_TRUE(d.eVal->isEnabled());
                            Digitar(d.eVal, c.valor);
                            d.bAdi->click();
                            EXPECT_EQ(d.ModalResult(), c.resultado);
                            return d.ModalResult() == mrNone ? int(mrCancel) : d.ModalResult();
                          });
    EXPECT_EQ(r, c.resultado == mrNone ? mrCancel : mrOk);
  }
}

TEST_F(InsProTeste, DescontoAcimaDoLimitePedeLiberacaoERecusaMantemAberto) {
  RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = false;
  Direitos({{"CadPedSai.DesIte", 1}, {"CadPedSai.DesIteForFai", 0}, {"CadPedSai.MudValUniCim", 0}});
  conexao->ExecSQL("insert into config (con, val) values ('LimDesItePedSai', '10')");
  RegistrarFormulario<falso::TMovCliDev>("TMovCliDev");
  const int r = Mostrar([](TmovInsPro&) {},
                        [&](TmovInsPro& d) {
                          Referencia(d, "200", false);
                          EXPECT_TRUE(d.pDes->isEnabled());
                          Digitar(d.ePorDes, "15");
                          EXPECT_EQ(d.eVal->text().trimmed(), "8,50");
                          EXPECT_EQ(d.eValTotDes->text().trimmed(), "1,50");
                          dialogos.EsperarModal("MovCliDev", [](QWidget& w) {
                            EXPECT_EQ(w.windowTitle(), "Desconto Item Fora da Faixa");
                            EXPECT_EQ(w.property("Opcao").toString(), "DesIteForFai");
                            return int(mrCancel);
                          });
                          d.bAdi->click();
                          EXPECT_EQ(d.ModalResult(), mrNone);
                          dialogos.EsperarModal("MovCliDev", [](QWidget&) { return int(mrOk); });
                          d.bAdi->click();
                          return d.ModalResult();
                        });
  EXPECT_EQ(r, mrOk);
}

TEST_F(InsProTeste, AlterandoDeleteNaReferenciaAvisaEMantemOCodigo) {
  const int r = Mostrar(
      [](TmovInsPro& d) {
        d.Alterando = true;
        d.eCodMer->setText("100");
        d.eCodPad->setText("A");
        d.eTam->setText("M");
      },
      [&](TmovInsPro& d) {
        EXPECT_TRUE(d.eCodMer->isReadOnly());
        d.eCodMer->setFocus();
        dialogos.EsperarMensagem("Não pode alterar o código quando está alterando o item", 1);
        QTest::keyClick(d.eCodMer, Qt::Key_Delete);
        EXPECT_EQ(d.eCodMer->text(), "100");
        d.eTam->setFocus();
        dialogos.EsperarMensagem("Não pode alterar o tamanho quando está alterando o item", 1);
        QTest::keyClick(d.eTam, Qt::Key_Backspace);
        EXPECT_EQ(d.eTam->text(), "M");
        return int(mrCancel);
      });
  EXPECT_EQ(r, mrCancel);
}

TEST_F(InsProTeste, EnterNaReferenciaVaziaTerminaASerie) {
  const int r = Mostrar([](TmovInsPro&) {},
                        [&](TmovInsPro& d) {
                          d.eCodMer->setFocus();
                          QTest::keyClick(d.eCodMer, Qt::Key_Return);
                          return d.ModalResult();
                        });
  EXPECT_EQ(r, mrCancel);
}

}  // namespace

namespace {

TEST_F(InsProTeste, PrecoPorQuantidadeSoParaAQuantidadeExata) {
  RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = false;
  Exec("insert into preporquaven (codbar, quaven, valven) values ('200', 12, 8.5)");
  const struct {
    const char* quantidade;
    const char* valor;
  } casos[] = {{"11", "10,00"}, {"12", "8,50"}, {"13", "10,00"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.quantidade);
    Mostrar([](TmovInsPro&) {},
            [&](TmovInsPro& d) {
              Referencia(d, "200", false);
              Digitar(d.eQua, c.quantidade);
              EXPECT_EQ(d.eVal->text().trimmed(), c.valor);
              return int(mrCancel);
            });
  }
}

}  // namespace

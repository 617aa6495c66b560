// test-label: db
// The note's party code field: a letter or F3 opens the customer or
// supplier lookup with the letter as its first search character, a code
// brings the party's data into the note being edited, and an import note
// keeps a Brazilian city out with a warning on leaving the field.
#include <QAbstractButton>

#include "foundation/sessao/sessao.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbradiogroup.h"
#include "invoicing/tests/nota_cabecalho_teste.h"

namespace {

class DestinatarioNota : public NotaCabecalhoTeste {
protected:
  void SetUp() override {
    NotaCabecalhoTeste::SetUp();
    if (HasFatalFailure()) return;
    Exec("insert into pais (cod, pai) values (1058, 'Brasil'), (249, 'Estados Unidos')");
    Exec("insert into cidade (cod, cid, uf, codpai) values (1, 'Curitiba', 'PR', 1058), (2, 'Miami', 'EX', 249)");
    Exec("insert into cliente (cod, raz, cgc, ins, cep, rua, bai, fon, codcid) values "
         "(1, 'Ana Ltda', '11.222.333/0001-81', '123', '80000-000', 'Rua A', 'Centro', '4133', 1), "
         "(2, 'Beto', '123.456.789-09', '', '80000-001', 'Rua B', 'Batel', '4134', 1), "
         "(3, 'Joe Inc', '', '', '', 'Ocean Dr', 'Beach', '1305', 2)");
    anteriores = InstalarAuxiliaresCampo({[this](QWidget* w) {
                                            auto* e = qobject_cast<QLineEdit*>(w);
                                            aberturas << w->objectName() + u':' + QChar(TeclaPendente);
                                            TeclaPendente = 0;
                                            if (e) e->setText(codigoEscolhido);
                                          },
                                          {}});
  }
  void TearDown() override {
    InstalarAuxiliaresCampo(anteriores);
    NotaCabecalhoTeste::TearDown();
  }
  QString Campo(FormNotaFiscal& f, const char* nome) { return f.p->FieldByName(nome)->AsString(); }

  AuxiliaresCampo anteriores;
  QStringList aberturas;
  QString codigoEscolhido = QStringLiteral("1");
};

TEST_F(DestinatarioNota, LetraAbreABuscaEOCodigoTrazAParte) {
  Nota(1, 10, "razsoc = 'x', cid = 'x', uf = 'SP'");
  auto f = Abrir<tCadNotFisNew>();
  f->nav->Edit();
  f->DBEdit2->setFocus();
  QTest::keyClick(f->DBEdit2, Qt::Key_R);
  EXPECT_EQ(aberturas, QStringList{"eCodCli:r"});
  EXPECT_EQ(Campo(*f, "CodCli"), "1");
  EXPECT_EQ(Campo(*f, "RazSoc"), "Ana Ltda");
  EXPECT_EQ(Campo(*f, "InsEst"), "123");
  EXPECT_EQ(Campo(*f, "Cid") + '/' + Campo(*f, "UF") + '/' + Campo(*f, "CodPai") + '/' + Campo(*f, "Pai"),
            "Curitiba/PR/1058/Brasil");
  // F3 opens it with nothing typed; a supplier note looks among suppliers.
  codigoEscolhido = QStringLiteral("x");
  QTest::keyClick(f->DBEdit2, Qt::Key_F3);
  // The party kind is chosen on the form: "Fornecedor" looks among suppliers.
  ASSERT_TRUE(f->rgCliFor->Botao(0)->isChecked());
  f->rgCliFor->Botao(1)->click();
  EXPECT_EQ(Campo(*f, "CliFor"), "F");
  QTest::keyClick(f->DBEdit2, Qt::Key_B);
  EXPECT_EQ(aberturas, (QStringList{"eCodCli:r", QStringLiteral("eCodCli:") + QChar(0), "eCodFor:b"}));
  EXPECT_EQ(Campo(*f, "CodCli"), "1");
  f->p->Cancel();
}

TEST_F(DestinatarioNota, CpfIsentoOuProdutorRural) {
  Nota(1, 10);
  auto f = Abrir<tCadNotFisNew>();
  f->nav->Edit();
  f->DBEdit2->setText("2");
  EXPECT_EQ(Campo(*f, "RazSoc"), "Beto");
  EXPECT_EQ(Campo(*f, "InsEst"), "ISENTO");
  f->p->Cancel();
  Exec("alter table cliente add column insprorur character varying(20)");
  Exec("update cliente set insprorur = 'PR-998' where cod = 2");
  f->nav->Edit();
  f->DBEdit2->setText("2");
  EXPECT_EQ(Campo(*f, "InsEst"), "PR-998");
  // A code no party has clears the party data.
  f->DBEdit2->setText("99");
  EXPECT_EQ(Campo(*f, "RazSoc") + Campo(*f, "cgc") + Campo(*f, "InsEst") + Campo(*f, "Cid"), "");
  f->p->Cancel();
}

TEST_F(DestinatarioNota, ImportacaoComCidadeDoBrasilAvisaAoSair) {
  Nota(1, 10, "cfop = '3102', cid = 'Miami', uf = 'EX', insest = 'ISENTO'");
  auto f = Abrir<tCadNotFisNew>();
  f->nav->Edit();
  f->DBEdit2->setFocus();
  f->DBEdit2->setText("1");
  EXPECT_EQ(Campo(*f, "RazSoc"), "Ana Ltda");
  EXPECT_EQ(Campo(*f, "cgc"), "00.000.000/0000-00");
  EXPECT_EQ(Campo(*f, "Cep"), "99999999");
  EXPECT_EQ(Campo(*f, "Cid") + '/' + Campo(*f, "UF"), "Miami/EX");
  EXPECT_FALSE(f->findChild<QLineEdit*>("eCGC")->isEnabled());
  dialogos.EsperarMensagem("Esta nota é de importação, porém na cidade deste cliente está informado o país Brasil.",
                           1);
  f->eRua->setFocus();
  EXPECT_TRUE(f->eCodCid->hasFocus());
  EXPECT_FALSE(f->PaiBra);
  // A foreign party's city is taken; an unknown code keeps the placeholders.
  f->DBEdit2->setText("3");
  EXPECT_EQ(Campo(*f, "Cid") + '/' + Campo(*f, "UF") + '/' + Campo(*f, "Pai"), "Miami/EX/Estados Unidos");
  f->DBEdit2->setText("99");
  EXPECT_EQ(Campo(*f, "cgc") + '/' + Campo(*f, "Cep") + '/' + Campo(*f, "InsEst"),
            "00.000.000/0000-00/99999999/ISENTO");
  f->p->Cancel();
}

TEST_F(DestinatarioNota, NavegandoNadaMuda) {
  Nota(1, 10, "razsoc = 'Original'");
  auto f = Abrir<tCadNotFisNew>();
  f->DBEdit2->setText("1");
  EXPECT_EQ(Campo(*f, "RazSoc"), "Original");
  EXPECT_EQ(f->p->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Texto("select razsoc from notfis"), "Original");
}

TEST_F(DestinatarioNota, CidadesDoTransportePeloCodigo) {
  Exec("update cidade set codibg = 4106902 where cod = 1");
  Nota(1, 10);
  auto f = Abrir<tCadNotFisNew>();
  f->nav->Edit();
  Digitar(*f, "eCodCid_n1", "1");
  Digitar(*f, "eCodCid_n2", "2");
  Digitar(*f, "eCodCid_n2", "77");
  EXPECT_EQ(Campo(*f, "CidOriTra") + '/' + Campo(*f, "UFOriTra") + '/' + Campo(*f, "CodIbgOriTra"),
            "Curitiba/PR/4106902");
  EXPECT_EQ(Campo(*f, "CidDesTra") + '/' + Campo(*f, "UFDesTra") + '/' + Campo(*f, "CodIbgDesTra"), "Miami/EX/");
  f->p->Cancel();
}

}  // namespace

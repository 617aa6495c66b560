// test-label: db
// The accounts register opened from "Cadastros": saving an account writes
// its rights and bank row once, the account checks refuse with their
// messages, the wallets follow each bank's rules and the homologation lock,
// and "Alterar Conta" fills the account from a slip's typeable line.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "finance/collection/boleto/codigo_barra.h"
#include "finance/treasury/cadcc.h"
#include "finance/treasury/linha_digitavel_conta.h"
#include "finance/treasury/tests/banco_tesouraria.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/decimal.h"
#include "testsupport/usuario_teste.h"
#include <QColor>

namespace {

class CadCCTeste : public BancoTesouraria {
protected:
  void SetUp() override {
    BancoTesouraria::SetUp();
    if (HasFatalFailure()) return;
    Exec("insert into banco (cod, ban) values (1, 'Banco do Brasil'), (237, 'Bradesco'), (341, 'Itau'), "
         "(104, 'Caixa'), (999, 'Caixa Interno')");
  }
  tcadCC* Abrir() { return AbrirPeloMenu<tcadCC>("&Cadastros", "C&onta Corrente"); }
  static void Definir(tcadCC& f, const char* campo, const QString& valor) {
    f.p->FieldByName(QString::fromLatin1(campo))->SetAsString(valor);
  }
  // An account with the assignor's slip data, stored without the form.
  int ContaComCedente(int banco) {
    return Valor(QStringLiteral("insert into cc (codban, age, cc, locpag, raz, rua, fon, cgc, sal, salblo) values "
                                "(%1, '0123', '4455', 'PAGÁVEL', 'Loja Modelo', 'Rua A, 1', '1133334444', "
                                "'11222333000181', 0, 0) returning cod").arg(banco))
        .toInt();
  }
};

TEST_F(CadCCTeste, SalvarDuasVezesDeixaUmDireitoEUmBancoDaConta) {
  UsuarioComRegras({"CadCc.AltSal"});
  Exec("select setval(pg_get_serial_sequence('cc', 'cod'), 6)");
  tcadCC* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->nav->Insert();
  EXPECT_TRUE(f->eSal->isReadOnly());   // no right to change balances
  EXPECT_EQ(f->p->FieldByName("LocPag")->AsString(), QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
  Definir(*f, "CodBan", "1");
  Definir(*f, "Age", "0123");
  Definir(*f, "cc", "4455");
  f->nav->Post();
  ASSERT_EQ(f->p->FieldByName("cod")->AsInteger(), 7);
  // "Alterar" follows the account's state at once, Ctrl+Enter with it.
  QAction* alterar = f->findChild<QAction*>("ALTERAR1");
  ASSERT_NE(alterar, nullptr);
  EXPECT_TRUE(alterar->isEnabled());
  EXPECT_TRUE(alterar->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Return)));
  f->nav->Edit();
  EXPECT_FALSE(alterar->isEnabled());
  EXPECT_TRUE(alterar->shortcuts().isEmpty());
  Definir(*f, "Obs", "principal");
  f->nav->Post();
  EXPECT_TRUE(alterar->isEnabled());
  EXPECT_EQ(Contar("select count(*) from cadastro where cad = 'CadCc.Mov-7' and mod = 'Financeiro' "
                   "and des = '(7) Ban001 Age0123 CC4455 ' and valdef = 1"),
            1);
  EXPECT_EQ(Contar("select count(*) from cadastro where cad = 'ImpBol.Mov-7'"), 1);
  EXPECT_EQ(Texto("select ban from banco where cod = 1007"), QStringLiteral("Banco do Brasil"));
  EXPECT_EQ(Contar("select count(*) from banco where cod = 1007"), 1);
  EXPECT_EQ(Texto("select sal || '/' || salblo from cc where cod = 7"), QStringLiteral("0/0"));
  EXPECT_EQ(Contar("select entflucai from cc where cod = 7"), 1);
  // The new account's own right counts without a restart.
  EXPECT_TRUE(VerificarPermissao("Mov-7", "CadCc"));
}

TEST_F(CadCCTeste, ListaComSaldoGeralENegativosEmVermelho) {
  Exec("insert into cc (codban, age, cc, sal, salblo, ativo) values (1, '1', '1', 10.5, 0, 1), "
       "(1, '2', '2', -4, 0, null), (1, '3', '3', 100, 0, 0)");
  tcadCC* f = Abrir();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->pSalGer->isVisibleTo(f));
  dialogos.EsperarMensagem("Exibir > Lista", 1);
  f->Lista1->trigger();
  EXPECT_TRUE(f->pSalGer->isVisibleTo(f));
  EXPECT_EQ(f->eSalGer->text(), Decimal::LerSimples(QStringLiteral("6.5"))->Formatar(2, true));
  TDBGridModelo* m = f->DBGrid1->Modelo();
  const int coluna = f->DBGrid1->ColunaDoCampo("sal");
  ASSERT_GE(coluna, 0);
  ASSERT_EQ(m->rowCount(), 2);
  EXPECT_FALSE(m->data(m->index(0, coluna), Qt::ForegroundRole).isValid());
  EXPECT_EQ(m->data(m->index(1, coluna), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
}

// The header shows the balances as money: a negative balance in cents, the
// blocked one with its thousands.
TEST_F(CadCCTeste, SaldosNoCabecalhoComoDinheiro) {
  Exec("insert into cc (codban, age, cc, sal, salblo) values (1, '1', '1', -4, 1234.5)");
  tcadCC* f = Abrir();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->eSal->text(), "-4,00");
  EXPECT_EQ(f->eSalBlo->text(), "1.234,50");
}

TEST_F(CadCCTeste, NumeroDaContaSoComDigitosForaDoCaixa) {
  tcadCC* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->show();
  f->nav->Insert();
  Definir(*f, "CodBan", "237");
  f->DBEdit3->setFocus();
  QTest::keyClicks(f->DBEdit3, "12-A3");
  EXPECT_EQ(f->DBEdit3->text(), QStringLiteral("123"));
  Definir(*f, "CodBan", "999");
  f->DBEdit3->clear();
  QTest::keyClicks(f->DBEdit3, "CX-1");
  EXPECT_EQ(f->DBEdit3->text(), QStringLiteral("CX-1"));
  f->nav->Cancel();
}

struct CasoConta {
  const char* nome;
  int banco;
  const char* age;
  const char* cc;
  const char* padcna;
  bool pastaAusente;
  const char* recusa;   // excerpt of the refusal; "" when saved
};

TEST_F(CadCCTeste, ConferenciasDaConta) {
  const CasoConta casos[] = {
      {"cnab 40", 1, "0123", "4455", "40", false, "Padrão válido: 240 ou 400"},
      {"cnab vazio", 1, "0123", "4455", "", false, ""},
      {"cnab 400", 1, "0123", "4455", "400", false, ""},
      {"agência com hífen", 237, "12-3", "4455", "", false, "Campo Agência deve conter somente inteiros"},
      {"conta com letras", 237, "0123", "44A5", "", false, "Campo Nº Conta deve conter somente inteiros"},
      {"caixa com letras", 999, "CX", "GAVETA", "", false, ""},
      {"pasta ausente", 1, "0123", "4455", "", true, "Não foi possível encontrar a pasta"},
  };
  tcadCC* f = Abrir();
  ASSERT_NE(f, nullptr);
  QTemporaryDir pasta;
  for (const CasoConta& c : casos) {
    SCOPED_TRACE(c.nome);
    f->nav->Insert();
    Definir(*f, "CodBan", QString::number(c.banco));
    Definir(*f, "Age", QString::fromUtf8(c.age));
    Definir(*f, "cc", QString::fromUtf8(c.cc));
    Definir(*f, "PadCNA", QString::fromLatin1(c.padcna));
    Definir(*f, "PasArqRem", c.pastaAusente ? pasta.filePath("nenhuma") : pasta.path());
    const int antes = Contar("select count(*) from cc");
    if (*c.recusa) {
      dialogos.EsperarMensagem(QString::fromUtf8(c.recusa), 1);
      EXPECT_THROW(f->p->Post(), tMeuErro);
      EXPECT_EQ(f->p->State(), TDataSetState::dsInsert);
      EXPECT_EQ(Contar("select count(*) from cc"), antes);
      f->p->Cancel();
    } else {
      f->p->Post();
      EXPECT_EQ(Contar("select count(*) from cc"), antes + 1);
    }
  }
  // The refusals of the remittance tab show it.
  f->nav->Insert();
  Definir(*f, "CodBan", "1");
  Definir(*f, "PadCNA", "40");
  dialogos.EsperarMensagem("Padrão CNAB inválido", 1);
  EXPECT_THROW(f->p->Post(), tMeuErro);
  EXPECT_EQ(f->pgCC->currentWidget(), f->tsRem);
}

TEST_F(CadCCTeste, ContaComCarteiraTravaOsDadosBancarios) {
  const int conta = ContaComCedente(237);
  Exec(QStringLiteral("insert into carcobcc (codcc, car, hom, insbol) values (%1, '09', 1, 'Não receber após')").arg(conta));
  tcadCC* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("cod", conta));
  dialogos.EsperarMensagem("alguns campos não serão editáveis", 1);
  f->nav->Edit();
  EXPECT_TRUE(f->eCodBan->isReadOnly());
  EXPECT_TRUE(f->eAge->isReadOnly());
  EXPECT_TRUE(f->DBEdit3->isReadOnly());
  EXPECT_FALSE(f->gCar->ReadOnly());   // the wallets are edited in place with the account
  // A homologated wallet keeps only its instructions.
  f->tCarCobCc->First();
  f->tCarCobCc->Edit();
  EXPECT_TRUE(f->tCarCobCc->FieldByName("Car")->ReadOnly);
  EXPECT_FALSE(f->tCarCobCc->FieldByName("InsBol")->ReadOnly);
  f->tCarCobCc->Cancel();
  f->nav->Post();
  EXPECT_TRUE(f->gCar->ReadOnly());
  // Wallets are never deleted.
  dialogos.EsperarMensagem("Não é possível excluir dados de carteira", 1);
  f->SpeedButton8->click();
  EXPECT_EQ(Contar("select count(*) from carcobcc"), 1);
}

TEST_F(CadCCTeste, CarteiraSemDadosDoCedenteRecusadaComAAba) {
  tcadCC* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->nav->Insert();
  Definir(*f, "CodBan", "237");
  Definir(*f, "Age", "0123");
  Definir(*f, "cc", "4455");
  Definir(*f, "LocPag", "");
  dialogos.EsperarMensagem("Favor cadastrar os dados do cedente", 1);
  EXPECT_THROW(f->SpeedButton7->click(), tMeuErro);
  EXPECT_EQ(f->pgCC->currentWidget(), f->tsCed);
  EXPECT_EQ(Contar("select count(*) from cc"), 1);   // the account was posted first
  EXPECT_EQ(Contar("select count(*) from carcobcc"), 0);
}

TEST_F(CadCCTeste, CarteiraDaCaixaComAvisoEGravada) {
  const int conta = ContaComCedente(104);
  tcadCC* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("cod", conta));
  f->SpeedButton7->click();
  ASSERT_EQ(f->tCarCobCc->State(), TDataSetState::dsInsert);
  f->tCarCobCc->FieldByName("Car")->SetAsString("13");
  dialogos.EsperarMensagem("somente três carteiras", 1);
  f->tCarCobCc->Post();
  EXPECT_EQ(Texto(QStringLiteral("select trim(car) from carcobcc where codcc = %1").arg(conta)), QStringLiteral("13"));
  // A refused wallet stays where it was typed.
  f->SpeedButton7->click();
  f->tCarCobCc->FieldByName("Car")->SetAsString("14");
  f->tCarCobCc->FieldByName("Ced")->SetAsString("87000000001");
  f->tCarCobCc->FieldByName("ProNumBol")->SetAsString("8300000001");
  f->tCarCobCc->FieldByName("DiaBai")->SetAsString("3");
  dialogos.EsperarMensagem("80 ou 81 ou 82", 1);
  EXPECT_THROW(f->tCarCobCc->Post(), tMeuErro);
  EXPECT_EQ(f->tCarCobCc->State(), TDataSetState::dsInsert);
  f->tCarCobCc->FieldByName("ProNumBol")->SetAsString("8100000001");
  f->tCarCobCc->Post();
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from carcobcc where codcc = %1").arg(conta)), 2);
  // Who issues the slips: one of the four texts.
  f->SpeedButton7->click();
  dialogos.EsperarMensagem("Favor preencher com: Banco emite", 1);
  EXPECT_THROW(f->tCarCobCc->FieldByName("EmiBlo")->SetAsString("Eu"), tMeuErro);
  f->tCarCobCc->Cancel();
}

// A wallet is typed in its grid and stored by the form's "Confirmar" (its
// key, pressed in the cell still open, or the navigator's button),
// whether the account is only shown or being altered; a wallet the rules
// refuse stays typed with "Confirmar" still at hand, and "Cancelar" drops it.
TEST_F(CadCCTeste, CarteiraDigitadaNaGradeGravadaPeloConfirmar) {
  const int conta = ContaComCedente(237);
  janela.resize(1366, 768);   // the screen the program is made for
  janela.show();
  tcadCC* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("cod", conta));
  const auto digitarCarteira = [f](std::initializer_list<std::pair<const char*, QString>> valores, bool enter) {
    usuario::EscolherPagina(*f->pgCC, QStringLiteral("Emissão de Boleto (Carteiras)"));
    usuario::Pressionar(f->SpeedButton7);
    ASSERT_EQ(f->tCarCobCc->State(), TDataSetState::dsInsert);
    for (const auto& [campo, valor] : valores) {
      const int coluna = f->gCar->ColunaDoCampo(QLatin1String(campo));
      ASSERT_GE(coluna, 0) << campo;
      const QModelIndex celula = f->gCar->model()->index(f->gCar->currentIndex().row(), coluna);
      if (enter) {
        usuario::DigitarNaCelula(*f->gCar, celula, valor);
      } else {
        usuario::ClicarLinha(*f->gCar, celula);
        usuario::DigitarNoFoco(valor);
      }
    }
  };
  const auto carteiras = [this, conta] {
    return Texto(QStringLiteral("select string_agg(trim(car) || '/' || coalesce(trim(ced), '') || '/' || "
                                "coalesce(trim(pronumbol), '') || '/' || coalesce(diabai::text, ''), ' ' order by cod) "
                                "from carcobcc where codcc = %1")
                     .arg(conta));
  };

  // The wallet's columns as their captions are listed, "DiasBaixa" last.
  usuario::EscolherPagina(*f->pgCC, QStringLiteral("Emissão de Boleto (Carteiras)"));
  EXPECT_EQ(usuario::TitulosDasColunas(*f->gCar->model()).join(u'|').toStdString(),
            "Carteira|Variação|Cedente|Díg.Cedente|Modalidade de Serviço|Nosso Número|Protesto|DiaProtesto|TipoDia|"
            "Código Empresa Banco|Aceite|Env.Email|Remessa|Ped Homol|Homologado|Dat Homol|Emissão|DiasBaixa");

  // The account only shown: the wallet alone is pending.
  digitarCarteira({{"Car", QStringLiteral("09")}, {"Ced", QStringLiteral("1234567")}, {"DiaBai", QStringLiteral("10")}},
                  true);
  const int coluna = f->gCar->ColunaDoCampo(QStringLiteral("ProNumBol"));
  const QModelIndex nosso = f->gCar->model()->index(f->gCar->currentIndex().row(), coluna);
  usuario::ClicarLinha(*f->gCar, nosso);
  usuario::DigitarNoFoco(QStringLiteral("00000000100"));
  EXPECT_NE(f->gCar->indexWidget(nosso), nullptr);   // the cell's editor is still open
  usuario::TeclaNoFoco(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);   // "&Confirmar"
  EXPECT_EQ(f->tCarCobCc->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(carteiras(), QStringLiteral("09/1234567/00000000100/10"));
  EXPECT_TRUE(f->gCar->ReadOnly());

  // Refused: a next our-number without write-off days.
  digitarCarteira({{"Car", QStringLiteral("19")}, {"ProNumBol", QStringLiteral("00000000500")}}, false);
  dialogos.EsperarMensagem(QStringLiteral("Preencher Dias para baixa Automatica do boleto"), 1);
  usuario::PressionarNavegador(*f->nav, "fPost");
  EXPECT_EQ(f->tCarCobCc->State(), TDataSetState::dsInsert);
  usuario::PressionarNavegador(*f->nav, "fCancel");
  EXPECT_EQ(f->tCarCobCc->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(carteiras(), QStringLiteral("09/1234567/00000000100/10"));

  // The account altered: "Confirmar" stores the wallet, then the account.
  dialogos.EsperarMensagem(QStringLiteral("alguns campos não serão editáveis"), 1);
  usuario::PressionarNavegador(*f->nav, "fEdit");
  usuario::EscolherPagina(*f->pgCC, QStringLiteral("Complemento"));
  usuario::DigitarNoCampo(*f, QStringLiteral("GerCon"), QStringLiteral("Ana"), f->p);
  digitarCarteira({{"Car", QStringLiteral("19")}}, false);
  usuario::PressionarNavegador(*f->nav, "fPost");
  EXPECT_EQ(f->p->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(f->tCarCobCc->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(carteiras(), QStringLiteral("09/1234567/00000000100/10 19///"));
  EXPECT_EQ(Texto(QStringLiteral("select trim(gercon) from cc where cod = %1").arg(conta)), QStringLiteral("Ana"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// The first three fields of the typeable line of a slip of the bank, around
// the given free field.
QStringList CamposDaLinha(const QString& banco, const QString& campoLivre) {
  return TgbCobCodBar(banco + QStringLiteral("91") + QStringLiteral("1000") + QStringLiteral("0000012345") + campoLivre)
      .LinhaDigitavel()
      .split(u' ');
}

class AlterarContaTeste : public CadCCTeste {
protected:
  void Digitar(const QStringList& campos) {
    dialogos.EsperarModal("LinDigCon", [campos](QWidget& w) {
      auto& d = dynamic_cast<tLinDigCon&>(w);
      d.eCam1->setText(campos[0]);
      d.eCam2->setText(campos[1]);
      d.eCam3->setText(campos[2]);
      return int(mrOk);
    });
  }
  QString Conta(int cod) {
    return Texto(QStringLiteral("select codban || '|' || trim(age) || '|' || trim(cc) || '|' || coalesce(trim(ccdig), '') "
                                "from cc where cod = %1").arg(cod));
  }
};

TEST_F(AlterarContaTeste, ItauPreencheContaECarteira) {
  const int conta = ContaComCedente(237);
  tcadCC* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("cod", conta));
  // Wallet 109, our-number 12345678, agency 0057, account 12345 digit 6.
  Digitar(CamposDaLinha("341", "1091234567800057123456000"));
  dialogos.EsperarMensagem("substituirá os dados cadastrados", 1);
  dialogos.EsperarMensagem("Preencher Dias para baixa", 1);   // the new wallet asks for its write-off days
  f->AlterarConta1->trigger();
  EXPECT_EQ(Conta(conta), QStringLiteral("341|0057|12345|6"));
  ASSERT_EQ(f->tCarCobCc->State(), TDataSetState::dsInsert);
  EXPECT_EQ(f->pgCC->currentWidget(), f->tsCar);
  f->tCarCobCc->FieldByName("DiaBai")->SetAsString("10");
  f->tCarCobCc->Post();
  EXPECT_EQ(Texto(QStringLiteral("select trim(car) || '|' || trim(pronumbol) || '|' || trim(ced) || '|' || trim(digced) "
                                 "from carcobcc where codcc = %1").arg(conta)),
            QStringLiteral("109|12345678|12345|6"));
}

TEST_F(AlterarContaTeste, BancoSemRotinaEDigitoTrocadoNaoMudamNada) {
  const int conta = ContaComCedente(237);
  tcadCC* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("cod", conta));
  Digitar(CamposDaLinha("033", "1091234567800057123456000"));
  dialogos.EsperarMensagem("substituirá os dados cadastrados", 1);
  dialogos.EsperarMensagem("Essa rotina não foi desenvolvida para o banco selecionado", 1);
  f->AlterarConta1->trigger();

  QStringList trocados = CamposDaLinha("341", "1091234567800057123456000");
  trocados[1].back() = QChar(u'0' + (trocados[1].back().digitValue() + 1) % 10);
  Digitar(trocados);
  dialogos.EsperarMensagem("Confira os dígitos dos campos", 1);
  f->AlterarConta1->trigger();
  EXPECT_EQ(Conta(conta), QStringLiteral("237|0123|4455|"));
  EXPECT_EQ(Contar("select count(*) from carcobcc"), 0);
  EXPECT_EQ(f->p->State(), TDataSetState::dsBrowse);
}

TEST_F(AlterarContaTeste, CaixaPerguntaONossoNumeroDeQuinzeDigitos) {
  const int conta = ContaComCedente(104);
  tcadCC* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("cod", conta));
  Digitar(CamposDaLinha("104", "9876543210135792468024680"));
  dialogos.EsperarMensagem("substituirá os dados cadastrados", 1);
  dialogos.EsperarMensagem("Nosso Número tem 15 Dígitos?", 1);
  dialogos.EsperarMensagem("somente três carteiras", 1);   // no wallet number in the line: a warning
  dialogos.EsperarMensagem("Preencher Dias para baixa", 1);
  f->AlterarConta1->trigger();
  EXPECT_EQ(Conta(conta), QStringLiteral("104|3210|9876|"));
  EXPECT_EQ(Texto(QStringLiteral("select trim(ced) from cc where cod = %1").arg(conta)), QStringLiteral("01357929876"));
  EXPECT_EQ(f->tCarCobCc->FieldByName("ProNumBol")->AsString(), QStringLiteral("800002468024680"));
}
}  // namespace

// test-label: gui
// The payment assistant as the shared payment shows it: the steps, the own
// cheques typed in memory and written only with the payment, the
// customers' cheques chosen by hand, by a reader's line or automatically,
// the payment from an account, and the checks on closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QLabel>
#include <QMap>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "business/grade_celulas.h"
#include "business/pagar_contas.h"
#include "business/tests/banco_pagar.h"
#include "finance/payables/movpaga.h"
#include "finance/payables/registro_cheques_pagamento.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/dbgrid.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saldo_conta_teste.h"

namespace {

using AcaoAssistente = std::function<void(TmovPaga&)>;

class AssistentePagamento : public BancoPagar {
protected:
  void SetUp() override {
    BancoPagar::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosChequesPagamento();
    Preparar("insert into banco (cod, ban) values (1, 'Banco do Brasil');"
             "update cc set codban = 1, cc = '1234-5' where cod = 1");
  }
  // PagarContas with the real assistant: acao fills it; "&Concluir" is
  // pressed and, when the assistant refuses to close, "Ca&ncelar".
  // mensagens: what the assistant and the payment show after it opens
  // (excerpt, answer), in order.
  bool Pagar(const QString& contas, DialogosRoteiro& dialogos, AcaoAssistente acao, bool concluir = true,
             const std::vector<std::pair<QString, int>>& mensagens = {}) {
    dialogos.EsperarModal("TmovPaga", [acao, concluir](QWidget& w) {
      auto& a = dynamic_cast<TmovPaga&>(w);
      a.eDatPgto->setText("09/06/2026");
      acao(a);
      if (concluir) a.bCon->click();
      if (a.ModalResult() != mrOk) a.bCan->click();
      return a.ModalResult();
    });
    for (const auto& [trecho, resposta] : mensagens) dialogos.EsperarMensagem(trecho, resposta);
    return PagarContas(contas);
  }
  static void Forma(TmovPaga& a, QRadioButton* forma) {
    a.bPro->click();
    forma->setChecked(true);
    a.bPro->click();
  }
  // A number or a reader's line typed into the cheque box, then Enter.
  static void DigitarCheque(TmovPaga& a, const QString& texto) {
    QApplication::setActiveWindow(&a);
    a.eNumChe->setFocus();
    a.eNumChe->setText(texto);
    QTest::keyClick(a.eNumChe, Qt::Key_Return);
  }
  static TField* Campo(TDataSet* t, const char* nome) { return t->FieldByName(nome); }
  // One own cheque typed over the proposed one.
  static void Cheque(TmovPaga& a, int conta, int numero, const QString& valor) {
    Campo(a.tCheEmiTem, "CodCC")->SetAsInteger(conta);
    Campo(a.tCheEmiTem, "ch")->SetAsInteger(numero);
    Campo(a.tCheEmiTem, "Vlr")->SetAsString(valor);
    a.tCheEmiTem->Post();
  }
  static void Editar(TmovPaga& a, int coluna, const QString& texto) { a.sgValPag->item(0, coluna)->setText(texto); }
  QString ChequesEmitidos() {
    return Texto("select coalesce(string_agg(concat_ws(':', codcc, trim(ch), con, trim(nom), vlr::float8, "
                 "to_char(datemi, 'DD/MM/YYYY'), to_char(datpre, 'DD/MM/YYYY')), ' ' order by codcc, ch), '') from chemi");
  }
};

TEST_F(AssistentePagamento, ChequesPropriosGravadosSoComOPagamento) {
  Executar("insert into chemi (codcc, ch, con, nom, vlr, datemi, datpre) values (1, '000122', 0, 'X', 5, '2026-05-02', '2026-05-02')");
  auto outra = OutraConexao();
  QStringList propostas;
  int vistosPelaOutra = -1;
  DialogosRoteiro dialogos;
  EXPECT_TRUE(Pagar("10|13", dialogos, [&](TmovPaga& a) {
    Forma(a, a.cheque);
    TDataSet* t = a.tCheEmiTem;
    propostas << Campo(t, "Vlr")->AsString() + " " + Campo(t, "DatPre")->AsString();
    Campo(t, "CodCC")->SetAsInteger(1);
    propostas << Campo(t, "ch")->AsString() + " " + Campo(t, "Banco")->AsString() + " " + Campo(t, "cc")->AsString();
    Campo(t, "Vlr")->SetAsString("120");
    a.NovoCheque();
    propostas << Campo(t, "CodCC")->AsString() + " " + Campo(t, "ch")->AsString() + " " + Campo(t, "Vlr")->AsString() + " " +
                     Campo(t, "DatPre")->AsString();
    t->Post();
    propostas << a.eValCheEmi->text();
    vistosPelaOutra = outra->ExecSQL("select 1 from chemi where ch in ('123', '124')");
    a.bPro->click();
  }));
  EXPECT_EQ(propostas, QStringList({"200 09/06/2026", "123 Banco do Brasil 1234-5", "1 124 80 09/07/2026", "200,00"}));
  EXPECT_EQ(vistosPelaOutra, 0);
  EXPECT_EQ(ChequesEmitidos(),
            "1:000122:0:X:5:02/05/2026:02/05/2026 1:123:0:Alfa:120:09/06/2026:09/06/2026 1:124:0:Alfa:80:09/06/2026:09/07/2026");
  EXPECT_EQ(Texto("select string_agg(codparpag || ':' || trim(ch), ' ' order by codparpag, ch) from chxpag"),
            "10:123 10:124 13:123 13:124");
}

TEST_F(AssistentePagamento, CancelarOuFalharNaoDeixaCheque) {
  const QString antes = TudoPagar();
  {
    DialogosRoteiro dialogos;
    EXPECT_FALSE(Pagar("10", dialogos, [](TmovPaga& a) {
      Forma(a, a.cheque);
      Cheque(a, 1, 50, "100");
      a.bPro->click();
    }, false));
  }
  EXPECT_EQ(TudoPagar(), antes);
  Executar("create function recusar_ligacao() returns trigger language plpgsql as "
           "$$ begin raise exception 'ligação recusada'; end $$");
  Executar("create trigger recusar_ligacao before insert on chxpag for each row execute function recusar_ligacao()");
  DialogosRoteiro dialogos;
  EXPECT_FALSE(Pagar("10", dialogos, [](TmovPaga& a) {
    Forma(a, a.cheque);
    Cheque(a, 1, 50, "100");
    a.bPro->click();
  }, true, {{"ligação recusada", 1}}));
  EXPECT_EQ(TudoPagar(), antes);
}

// Two assistants open at once: neither counts nor sees the other's cheques.
TEST_F(AssistentePagamento, DoisAssistentesNaoSeVeem) {
  DialogosRoteiro dialogos;
  QString segundo;
  EXPECT_TRUE(Pagar("10", dialogos, [&](TmovPaga& a) {
    Forma(a, a.cheque);
    Cheque(a, 1, 70, "100");
    TmovPaga outro;
    outro.setProperty("contas", "11");
    outro.setProperty("vlr", "100,00");
    outro.bPro->click();
    outro.cheque->setChecked(true);
    outro.bPro->click();
    segundo = Campo(outro.tCheEmiTem, "Vlr")->AsCurrency().Formatar() + " " + outro.eValCheEmi->text();
    outro.tCheEmiTem->Cancel();
    a.bPro->click();
  }));
  EXPECT_EQ(segundo, "100,00 100,00");
  EXPECT_EQ(ChequesEmitidos(), "1:70:0:Alfa:100:09/06/2026:09/06/2026");
}

TEST_F(AssistentePagamento, NumeroJaEmitidoNaContaRecusado) {
  Executar("insert into chemi (codcc, ch, con, vlr) values (1, '000122', 0, 5)");
  DialogosRoteiro dialogos;
  bool refusado = false, editando = false;
  EXPECT_TRUE(Pagar("10", dialogos, [&](TmovPaga& a) {
    Forma(a, a.cheque);
    try {
      Cheque(a, 1, 122, "100");
    } catch (const std::exception&) {
      refusado = true;
    }
    editando = a.tCheEmiTem->Editando();
    Cheque(a, 2, 122, "100");
    a.bPro->click();
  }, true, {{"O cheque 000122 já foi emitido||Favor alterar ou excluir", 1}}));
  EXPECT_TRUE(refusado);
  EXPECT_TRUE(editando);
  EXPECT_EQ(Texto("select string_agg(codcc || ':' || trim(ch), ' ' order by codcc) from chemi"), "1:000122 2:122");
}

TEST_F(AssistentePagamento, ChequesDeClientesEscolhidosAutomaticamente) {
  Preparar("insert into chrec (cod, codban, age, numcon, ch, con, vlr, datpre) values "
           "(60, 237, '0123', '012345-6', '000456', 0, 70, '2026-05-01'), (61, 237, '1', '9-1', '000457', -1, 50, '2026-05-02'), "
           "(62, 237, '1', '9-1', '000458', 0, 30, '2026-05-03'), (63, 237, '1', '9-1', '000459', 1, 30, '2026-05-03'), "
           "(64, 950, '1', '9-1', '000460', 0, 30, '2026-05-03')");
  DialogosRoteiro dialogos;
  QStringList vistos;
  EXPECT_TRUE(Pagar("10", dialogos, [&](TmovPaga& a) {
    Forma(a, a.rbCheCli);
    vistos << QString::number(a.cCheCli->RecordCount()) + " " + a.eVlrFal->text();
    // A reader's line for a cheque not listed, then the number typed.
    DigitarCheque(a, "<2370123456780009991234560123456ab");
    vistos << a.eQuaChe->text();
    DigitarCheque(a, "457");
    vistos << a.eQuaChe->text() + " " + a.eVlrTotCheCli->text();
    a.bSelAut->click();
    vistos << a.eQuaChe->text() + " " + a.eVlrTotCheCli->text() + " " + a.eVlrFal->text();
    a.bPro->click();
  }));
  EXPECT_EQ(vistos, QStringList({"3 100,00", "0", "1 50,00", "2 100,00 0,00"}));
  EXPECT_EQ(Texto("select string_agg(cod || ':' || con, ' ' order by cod) from chrec"), "60:2 61:-1 62:2 63:1 64:0");
  EXPECT_EQ(Texto("select string_agg(codchrec || ':' || codparpag, ' ' order by codchrec) from chreppag"), "60:10 62:10");
}

TEST_F(AssistentePagamento, LeitorCmc7MarcaEDesmarcaOCheque) {
  Preparar("insert into chrec (cod, codban, age, numcon, ch, con, vlr, datpre) values "
           "(60, 237, '0123', '012345-6', '000456', 0, 70, '2026-05-01')");
  DialogosRoteiro dialogos;
  QStringList vistos;
  EXPECT_FALSE(Pagar("10", dialogos, [&](TmovPaga& a) {
    Forma(a, a.rbCheCli);
    for (int vez = 0; vez < 3; ++vez) {
      DigitarCheque(a, "<2370123456780004561234560123456ab");
      vistos << a.eQuaChe->text() + " " + a.eNumChe->text();
    }
    a.bPro->click();
  }, true, {{"Valor dos cheques (70,00) diferente do valor pago (100,00)", 1}}));
  EXPECT_EQ(vistos, QStringList({"1 ", "0 ", "1 "}));
}

TEST_F(AssistentePagamento, ContaLancaODebitoEConfereOSaldo) {
  Executar("update cc set salexp = 1000 where cod = 1");   // the opening balance of its 1000
  DialogosRoteiro dialogos;
  QString mostrado;
  EXPECT_TRUE(Pagar("10|11", dialogos, [&](TmovPaga& a) {
    Forma(a, a.CC);
    a.eCodCC->setText("9");
    mostrado = QString::number(a.bPro->isEnabled()) + " ";
    a.eCodCC->setText("1");
    mostrado += QString::number(a.bPro->isEnabled()) + " " + a.lbBan->text() + " " + a.lbCC->text();
    a.bPro->click();
  }));
  EXPECT_EQ(mostrado, "0 1 Banco do Brasil 1234-5");
  EXPECT_EQ(Texto("select codcc || ':' || vlr::float8 || ':' || codtipcc from lancc"), "1:-200:2");
  EXPECT_EQ(Texto("select sal::float8 from cc where cod = 1"), "800");
  EXPECT_TRUE(ConferirSaldoConta(1));
}

struct CasoDireitoPagamento {
  int movimentar, apenasBaixar;
  int etapa;   // where "&Próximo" from the account leaves the assistant
};

TEST_F(AssistentePagamento, DireitosDaContaEDeApenasBaixar) {
  const CasoDireitoPagamento casos[] = {{0, 0, 2}, {1, 1, 4}};
  for (const CasoDireitoPagamento& c : casos) {
    SCOPED_TRACE(c.movimentar);
    Executar("delete from cadastro where cad in ('CadPag.Pag', 'CadPag.PagSemPlaCon', 'CadCc.Mov-1', 'CadPag.ApeBai')");
    Executar(QString("insert into cadastro (cad, valdef, mod, des) values ('CadPag.Pag', 1, 'Teste', 'a'), "
                     "('CadPag.PagSemPlaCon', 1, 'Teste', 'b'), ('CadCc.Mov-1', %1, 'Teste', 'c'), ('CadPag.ApeBai', %2, 'Teste', 'd')")
                 .arg(c.movimentar)
                 .arg(c.apenasBaixar));
    Pg.gCodUsuario = "5";
    ControlarAcesso = true;
    ReabrirAcessos();
    DialogosRoteiro dialogos;
    std::vector<std::pair<QString, int>> mensagens;
    if (!c.movimentar) mensagens.push_back({"Você não tem permissão para movimentar essa conta", 1});
    int etapa = -1;
    bool baixar = true;
    Pagar("10", dialogos, [&](TmovPaga& a) {
      baixar = a.dinheiro->isEnabled();
      Forma(a, a.CC);
      a.eCodCC->setText("1");
      a.bPro->click();
      etapa = a.etapa;
    }, false, mensagens);
    EXPECT_EQ(etapa, c.etapa);
    EXPECT_EQ(baixar, c.apenasBaixar == 1);
    Pg.gCodUsuario = "1";
    ControlarAcesso = false;
    ReabrirAcessos();
  }
}

TEST_F(AssistentePagamento, GradeComecaComJurosDaParcelaVencida) {
  Executar("update parpag set vlrdif = 10 where cod in (10, 11)");
  Executar("update parpag set datven = '2026-07-01' where cod = 11");
  DialogosRoteiro dialogos;
  QStringList linhas;
  Pagar("10|11", dialogos, [&](TmovPaga& a) {
    Forma(a, a.dinheiro);
    for (int i = 0; i < a.sgValPag->rowCount(); ++i) {
      QStringList c;
      for (int k = 0; k < a.sgValPag->columnCount(); ++k) c << Celula(a.sgValPag, i, k).trimmed();
      linhas << c.join(';');
    }
    linhas << a.eValTot->text() + " " + a.eValPag->text() + " " + a.eValDif->text();
  }, false);
  EXPECT_EQ(linhas, QStringList({"10;1;1;01/06/2026;100,00;10,00;110,00;110,00;;", "11;2;1;01/07/2026;100,00;0,00;100,00;100,00;;",
                                 "210,00 210,00 0,00"}));
}

struct Resposta {
  const char* trecho;
  int resposta;
};

struct CasoFechamento {
  const char* nome;
  const char *juros, *pago, *novaData;   // typed in columns 5, 7 and 9 (null: untouched)
  std::vector<Resposta> respostas;
  bool concluiu;
  const char* parcelas;                  // when concluded
};

TEST_F(AssistentePagamento, ConferenciasAoConcluir) {
  const char* kParcial = "Você informou que a conta no valor de: 100,00|foi paga parcialmente no valor de: 60,00"
                         "|ficando uma diferença de: -40,00||Você deseja que o sistema lhe ajude a corrigir isso?";
  const char* kTotal = "O valor total (VlrOriginal + VlrJuro) não é igual ao valor pago";
  const CasoFechamento casos[] = {
      {"diferenca positiva perde a data", nullptr, "110", "20/07/2026", {{kTotal, 1}}, false, ""},
      {"data invalida", nullptr, "60", "31/02/2026", {{"Existe data da nova pendência inválido", 1}}, false, ""},
      {"desconto", nullptr, "60", nullptr, {{kParcial, 1}, {"A diferença de: -40,00 corresponde a:", 1}}, true,
       "10:1:1:100:-40:1:2:0:0"},
      {"desconto sobre juros", "5", "60", nullptr,
       {{"ficando uma diferença de: -45,00", 1}, {"A diferença de: -45,00 corresponde a:", 1}}, true, "10:1:1:100:-40:1:2:0:0"},
      {"nova parcela", nullptr, "60", nullptr, {{kParcial, 1}, {"Corrigindo Baixa de Conta", 2}}, true,
       "10:1:1a:60:0:1:2:0:0 14:1:1b:40::0::0:10"},
      {"pago outra forma", nullptr, "60", nullptr, {{kParcial, 1}, {"Corrigindo Baixa de Conta", 3}}, true,
       "10:1:1a:60:0:1:2:0:0 14:1:1b:40::0::0:10"},
      {"cancelar", nullptr, "60", nullptr, {{kParcial, 1}, {"Corrigindo Baixa de Conta", 4}}, false, ""},
      {"nao corrigir", nullptr, "60", nullptr, {{kParcial, 2}}, false, ""},
      {"pago acima do total", nullptr, "110", nullptr, {{kTotal, 1}}, false, ""},
      {"excesso como juros", "10", nullptr, nullptr, {}, true, "10:1:1:100:10:1:2:0:0"},
  };
  for (const CasoFechamento& c : casos) {
    SCOPED_TRACE(c.nome);
    Preparar("delete from parpag where cod > 13; update parpag set pag = 0, vlrpag = 100, vlrdif = null, codforpag = null, "
             "numpar = '1', datpag = null where cod = 10; select setval(pg_get_serial_sequence('parpag', 'cod'), 13)");
    DialogosRoteiro dialogos;
    std::vector<std::pair<QString, int>> mensagens;
    for (const Resposta& r : c.respostas) mensagens.push_back({QString::fromUtf8(r.trecho), r.resposta});
    QString dataDepois;
    const bool pagou = Pagar("10", dialogos, [&](TmovPaga& a) {
      Forma(a, a.dinheiro);
      if (c.juros) Editar(a, 5, c.juros);
      if (c.pago) Editar(a, 7, c.pago);
      if (c.novaData) Editar(a, 9, c.novaData);
      a.bCon->click();
      dataDepois = Celula(a.sgValPag, 0, 9);
    }, false, mensagens);
    EXPECT_EQ(pagou, c.concluiu);
    if (QString(c.nome) == "diferenca positiva perde a data") {
      EXPECT_EQ(dataDepois, "");
    }
    const QString parcelas = Texto("select string_agg(cod || ':' || codpag || ':' || trim(numpar) || ':' || "
                                   "coalesce(vlrpag::float8::text, '') || ':' || coalesce(vlrdif::float8::text, '') || ':' || pag || ':' || "
                                   "coalesce(codforpag::text, '') || ':' || coalesce(codlancc, 0) || ':' || coalesce(codparori, 0), ' ' "
                                   "order by cod) from parpag where cod = 10 or cod > 13");
    if (c.concluiu) EXPECT_EQ(parcelas, c.parcelas);
    else EXPECT_EQ(parcelas, "10:1:1:100::0::0:0");
  }
}

TEST_F(AssistentePagamento, ChequesPropriosUmCentavoDiferentesRecusados) {
  DialogosRoteiro dialogos;
  EXPECT_FALSE(Pagar("10", dialogos, [](TmovPaga& a) {
    Forma(a, a.cheque);
    Cheque(a, 1, 50, "99,99");
    a.bPro->click();
  }, true, {{"Valor dos cheques (99,99) diferente do valor pago (100,00)", 1}}));
  EXPECT_EQ(Contar("select count(*) from chemi"), 0);
}

}  // namespace

namespace {

// A stub aid: records the control asked for and answers from a table.
class AuxiliarGravado {
public:
  explicit AuxiliarGravado(QMap<QString, QString> respostas) : respostas_(std::move(respostas)) {
    antes_ = InstalarAuxiliaresCampo({[this](QWidget* w) {
                                        pedidos << w->objectName();
                                        if (auto* e = qobject_cast<QLineEdit*>(w); e && respostas_.contains(w->objectName()))
                                          e->setText(respostas_.value(w->objectName()));
                                      },
                                      {}});
  }
  ~AuxiliarGravado() { InstalarAuxiliaresCampo(antes_); }
  QStringList pedidos;

private:
  QMap<QString, QString> respostas_;
  AuxiliaresCampo antes_;
};

QLineEdit* EditorAberto(QAbstractItemView* g) {
  for (auto* e : g->viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) return e;
  return nullptr;
}

// F3 in a typed cell of the value grid asks the aid of its column through
// the hidden edit named for it and handles the answer as an edit; the
// arrows leave a cell being edited one column over, unless Shift is held.
TEST_F(AssistentePagamento, GradeDeValoresF3ESetas) {
  AuxiliarGravado aux({{"eValJur_n1", "5"}, {"eValPag_n1", "60"}, {"eDatNovPen_n1", "10/07/2026"}});
  DialogosRoteiro dialogos;
  QStringList vistos;
  Pagar("10", dialogos, [&](TmovPaga& a) {
    Forma(a, a.dinheiro);
    QTableWidget* g = a.sgValPag;
    const auto f3 = [&](int coluna) {
      g->setFocus();
      g->setCurrentCell(0, coluna);
      QTest::keyClick(g, Qt::Key_F3);
      QStringList c;
      for (int k = 5; k <= 9; ++k) c << Celula(g, 0, k).trimmed();
      vistos << c.join(';') + " " + a.eValPag->text();
    };
    f3(5);
    f3(7);
    f3(9);
    f3(4);   // not typed: no aid
    g->setFocus();
    g->setCurrentCell(0, 5);
    g->editItem(g->item(0, 5));
    QLineEdit* editor = EditorAberto(g);
    ASSERT_NE(editor, nullptr);
    editor->setText("7");
    QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
    vistos << QString::number(g->currentColumn()) + " " + QString::number(EditorAberto(g) != nullptr);
    QTest::keyClick(editor, Qt::Key_Right);
    vistos << QString::number(g->currentColumn()) + " " + Celula(g, 0, 5).trimmed() + " " + Celula(g, 0, 6).trimmed();
    g->setCurrentCell(0, 7);
    g->editItem(g->item(0, 7));
    QTest::keyClick(EditorAberto(g), Qt::Key_Left);
    vistos << QString::number(g->currentColumn());
  }, false);
  EXPECT_EQ(aux.pedidos, QStringList({"eValJur_n1", "eValPag_n1", "eDatNovPen_n1"}));
  EXPECT_EQ(vistos, QStringList({"5,00;105,00;105,00;0,00; 105,00", "5,00;105,00;60,00;-45,00; 60,00",
                                 "5,00;105,00;60,00;-45,00;10/07/2026 60,00", "5,00;105,00;60,00;-45,00;10/07/2026 60,00",
                                 "5 1", "6 7,00 107,00", "6"}));
}

// Enter in the own cheques' grid walks the typed columns (the bank and the
// account number are passed over, the date opens at its start); after the
// last column a new cheque covers what is missing, or, once covered, the
// assistant goes on.  F3 asks the aid of the grid's field.
TEST_F(AssistentePagamento, GradeDeChequesPropriosEnterEF3) {
  AuxiliarGravado aux({});
  DialogosRoteiro dialogos;
  QStringList vistos;
  Pagar("10", dialogos, [&](TmovPaga& a) {
    Forma(a, a.cheque);
    TDataSet* t = a.tCheEmiTem;
    TDBGrid* g = a.gCheEmi;
    Campo(t, "CodCC")->SetAsInteger(1);
    Campo(t, "ch")->SetAsInteger(1);
    Campo(t, "Vlr")->SetAsString("60");
    const auto campoAtual = [&] { return g->SelectedField() ? g->SelectedField()->FieldName() : QString("-"); };
    const auto enter = [&] {
      QWidget* alvo = EditorAberto(g) ? static_cast<QWidget*>(EditorAberto(g)) : g;
      QTest::keyClick(alvo, Qt::Key_Return);
    };
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, g->ColunaDoCampo("his")));
    enter();
    vistos << QString::number(t->RecordCount()) + " " + campoAtual() + " " + Campo(t, "ch")->AsString() + " " +
                  Campo(t, "Vlr")->AsString() + " " + a.eValCheEmi->text();
    QStringList caminho;
    for (int i = 0; i < 4; ++i) {
      enter();
      QLineEdit* editor = EditorAberto(g);
      caminho << campoAtual() + (editor ? ":" + QString::number(editor->cursorPosition()) : "");
    }
    vistos << caminho.join(' ');
    QTest::keyClick(g, Qt::Key_F3);
    enter();
    vistos << QString::number(t->RecordCount()) + " " + QString::number(a.focusWidget() == a.bPro) + " " + a.eValCheEmi->text();
  }, false);
  EXPECT_EQ(vistos, QStringList({"1 CodCC 2 40 100,00", "ch DatPre:0 Vlr his", "2 1 100,00"}));
  EXPECT_EQ(aux.pedidos, QStringList({"gCheEmi"}));
}

// Beside the customers' cheques, the returned cheques of the current
// cheque's customer, with the customer's name; none for a cheque without one.
TEST_F(AssistentePagamento, DevolvidosDoClienteDoChequeAtual) {
  Preparar("insert into cliente (cod, raz, fan) values (7, 'Sete Ltda', 'Cliente Sete'), (8, 'Oito', 'Cliente Oito');"
           "insert into receber (cod, codcli) values (1, 7), (2, 8);"
           "insert into parrec (cod, codrec, numpar, vlrpag, pag) values (21, 1, '1', 70, 1), (22, 1, '2', 40, 0), (23, 2, '1', 30, 0);"
           "insert into chrec (cod, codban, age, numcon, ch, con, vlr, datpre) values "
           "(60, 237, '1', '9-1', '000456', 0, 70, '2026-05-01'), (61, 237, '1', '9-1', '000457', 0, 50, '2026-05-02'), "
           "(70, 341, '2', '8-1', '000111', -2, 40, '2026-04-01'), (71, 341, '2', '8-1', '000112', -2, 30, '2026-04-02');"
           "insert into chxrec (codparrec, codchrec) values (21, 60);"
           "insert into chdevrec (codparrec, codchrec, orides) values (22, 70, 'D'), (23, 71, 'D')");
  DialogosRoteiro dialogos;
  QStringList vistos;
  Pagar("10", dialogos, [&](TmovPaga& a) {
    Forma(a, a.rbCheCli);
    const auto devolvidos = [&] {
      QStringList ch;
      for (a.qCheDev->First(); !a.qCheDev->Eof(); a.qCheDev->Next()) ch << a.qCheDev->FieldByName("Ch")->AsString().trimmed();
      return a.lbCliDev->text() + " [" + ch.join(',') + "]";
    };
    a.cCheCli->First();
    vistos << a.cCheCli->FieldByName("cod")->AsString() + " " + devolvidos();
    a.cCheCli->Next();
    vistos << a.cCheCli->FieldByName("cod")->AsString() + " " + devolvidos();
  }, false);
  EXPECT_EQ(vistos, QStringList({"60 Cliente Sete [000111]", "61  []"}));
}

}  // namespace

// test-label: db
// The payment of payables through the payment assistant (a scripted
// stand-in registered as "TmovPaga"): the checks before it opens, every
// form of payment, partial payments and their remainders, and the payment
// as one transaction that a second workstation cannot repeat.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <functional>
#include <vector>

#include "business/pagar_contas.h"
#include "business/quadro.h"
#include "business/tests/assistente_falso.h"
#include "business/tests/banco_pagar.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/erros.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"
#include "testsupport/saldo_conta_teste.h"

namespace {

// The payment assistant as the payment sees it.
class AssistentePagarFalso : public AssistenteFalsoBase {
  Q_OBJECT
public:
  explicit AssistentePagarFalso(QWidget* dono = nullptr) : AssistenteFalsoBase(dono) {
    sgValPag = Criar<QTableWidget>("sgValPag");
    sgValPag->setColumnCount(10);
    for (const char* nome : {"cheque", "dinheiro", "CC", "rbCheCli", "rbConRec"}) Criar<QRadioButton>(nome);
    for (const char* nome : {"eDatPgto", "eValPag", "eDatnovovcto"}) Criar<QLineEdit>(nome);
    Criar<QLabel>("lbCodCC");
    cCheCli = Criar<Consulta>("cCheCli");
    // The cheques being typed live in memory until the payment writes them.
    tCheEmiTem = Criar<TabelaMemoria>("tCheEmiTem");
    tCheEmiTem->AdicionarCampo("CodCC", TFieldType::ftInteger);
    tCheEmiTem->AdicionarCampo("ch", TFieldType::ftInteger);
    tCheEmiTem->AdicionarCampo("Vlr", TFieldType::ftNumeric);
    tCheEmiTem->AdicionarCampo("DatPre", TFieldType::ftDate);
    tCheEmiTem->AdicionarCampo("his", TFieldType::ftString, 30);
    tCheEmiTem->Open();
  }
  void Cheque(int conta, int numero, const QString& valor, const QDate& pre) {
    tCheEmiTem->Append();
    tCheEmiTem->FieldByName("CodCC")->SetAsInteger(conta);
    tCheEmiTem->FieldByName("ch")->SetAsInteger(numero);
    tCheEmiTem->FieldByName("Vlr")->SetAsString(valor);
    tCheEmiTem->FieldByName("DatPre")->SetAsDate(pre);
    tCheEmiTem->Post();
  }
  using AssistenteFalsoBase::Linha;
  void Linha(const QString& celulas) { Linha(sgValPag, celulas); }
  QString Lido(const char* nome) { return findChild<QObject*>(nome)->property("text").toString(); }
  void Abrir(Consulta* c, const QString& sql) {
    c->SQL = QStringList{sql};
    c->Open();
  }
  QTableWidget* sgValPag;
  Consulta* cCheCli;
  TabelaMemoria* tCheEmiTem;
};

namespace falso {
class TmovPaga : public AssistentePagarFalso {
  Q_OBJECT
public:
  using AssistentePagarFalso::AssistentePagarFalso;
};
}  // namespace falso

using AcaoPagar = std::function<void(AssistentePagarFalso&)>;

class PagamentoContas : public BancoPagar {
protected:
  void SetUp() override {
    BancoPagar::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulario<falso::TmovPaga>();
  }
  // The assistant answers OK after acao, with the payment date 09/06/2026.
  void Assistente(DialogosRoteiro& dialogos, AcaoPagar acao) {
    dialogos.EsperarModal("TmovPaga", [acao](QWidget& w) {
      auto& a = static_cast<AssistentePagarFalso&>(w);
      a.Texto("eDatPgto", "09/06/2026");
      acao(a);
      return int(mrOk);
    });
  }
};

struct CasoParcialPag {
  const char* linha;
  const char* parcelas;
  const char* saldos;
};

TEST_F(PagamentoContas, PagamentoParcialComESemNovoVencimento) {
  const CasoParcialPag casos[] = {
      {"10;1;1;01/06/2026;100;0;100;70;-30;15/07/2026",
       "10:1:1a:70:0:1:2:0:0 11:2:1:100::0::0:0 12:3:1:100::0::0:0 13:1:AD:100::0::0:0 14:1:1b:30::0::0:10", ""},
      {"10;1;1;01/06/2026;100;0;100;70;-30;",
       "10:1:1:100:-30:1:2:0:0 11:2:1:100::0::0:0 12:3:1:100::0::0:0 13:1:AD:100::0::0:0", ""},
      {"13;1;AD;08/06/2026;100;0;100;60;-40;20/07/2026",
       "10:1:1:100::0::0:0 11:2:1:100::0::0:0 12:3:1:100::0::0:0 13:1:ADa:60:0:1:2:0:0 14:1:ADb:40::0::0:13", ""},
      {"13;1;AD;08/06/2026;100;0;100;100;0;",
       "10:1:1:100::0::0:0 11:2:1:100::0::0:0 12:3:1:100::0::0:0 13:1:AD:100:0:1:2:0:0", "13:100"},
  };
  for (const CasoParcialPag& c : casos) {
    SCOPED_TRACE(c.linha);
    Preparar("delete from parpag where cod > 13; delete from saladipag; delete from log; "
             "update parpag set pag = 0, vlrdif = null, codforpag = null, datpag = null, datlanpag = null, vlrpag = 100");
    Executar("update parpag set numpar = case cod when 13 then 'AD' else '1' end");
    Executar("select setval(pg_get_serial_sequence('parpag', 'cod'), 13)");
    const QString cod = QString(c.linha).section(u';', 0, 0);
    DialogosRoteiro dialogos;
    QString recebidas;
    Assistente(dialogos, [&](AssistentePagarFalso& a) {
      recebidas = a.property("contas").toString() + " " + a.property("vlr").toString() + " " + a.Lido("eDatnovovcto");
      a.Linha(c.linha);
      a.Marcar("dinheiro");
    });
    EXPECT_TRUE(PagarContas(cod + "|"));
    EXPECT_EQ(recebidas, cod + " 100,00 " + (cod == "10" ? "01/06/2026" : "08/06/2026"));
    EXPECT_EQ(ParcelasPagar(), c.parcelas);
    EXPECT_EQ(Texto("select coalesce(string_agg(codparpag || ':' || sal::float8, ','), '') from saladipag"), c.saldos);
    EXPECT_EQ(Texto("select to_char(datpag, 'DD/MM/YYYY') || ' ' || to_char(datlanpag, 'DD/MM/YYYY') from parpag where cod = " + cod),
              "09/06/2026 10/06/2026");
    EXPECT_EQ(Texto("select trim(tipmov) || ':' || codmov || ':' || trim(ope) from log"), "ParPag:" + cod + ":Pagar");
  }
}

struct CasoChequePag {
  const char* contas;
  QStringList linhas;
  const char* antes;         // statements before the payment
  const char* beneficiario;
};

TEST_F(PagamentoContas, ChequeProprioLigaTodasAsParcelasComOBeneficiario) {
  const CasoChequePag casos[] = {
      {"10|11|12", {"10;1;1;01/06/2026;100;0;100;100;0;", "11;2;1;05/06/2026;100;0;100;100;0;",
                    "12;3;1;07/06/2026;100;0;100;100;0;"}, "", ""},
      {"10|13", {"10;1;1;01/06/2026;100;0;100;100;0;", "13;1;AD;08/06/2026;100;0;100;100;0;"}, "", "Alfa"},
      {"11", {"11;2;1;05/06/2026;100;0;100;100;0;"},
       "insert into vendedor (cod, ven) values (2, 'Vendedor Dois'); update pagar set tipcodmov = 3 where cod = 2",
       "Vendedor Dois"},
  };
  for (const CasoChequePag& c : casos) {
    SCOPED_TRACE(c.contas);
    Preparar("delete from chxpag; delete from chemi; delete from saladipag; update parpag set pag = 0");
    if (*c.antes) Preparar(c.antes);
    DialogosRoteiro dialogos;
    Assistente(dialogos, [&](AssistentePagarFalso& a) {
      for (const QString& l : c.linhas) a.Linha(l);
      a.Marcar("cheque");
      a.Cheque(1, 555, "300", QDate(2026, 7, 1));
    });
    EXPECT_TRUE(PagarContas(c.contas));
    EXPECT_EQ(Texto("select string_agg(codparpag || ':' || codcc || ':' || trim(ch), ' ' order by codparpag) from chxpag"),
              QString(c.contas).split('|').join(":1:555 ") + ":1:555");
    EXPECT_EQ(Texto("select con || ':' || coalesce(trim(nom), '<nulo>') || ':' || to_char(datemi, 'DD/MM/YYYY') || ':' || "
                    "vlr::float8 || ':' || to_char(datpre, 'DD/MM/YYYY') from chemi"),
              QString("0:%1:09/06/2026:300:01/07/2026").arg(c.beneficiario));
  }
}

TEST_F(PagamentoContas, ContaLancaOValorPagoEJurosDeAluguelViramEvento) {
  Executar("update pagar set tipcodmov = 102 where cod = 2");
  Executar("update cc set salexp = 1000 where cod = 1");   // the opening balance of its 1000
  DialogosRoteiro dialogos;
  Assistente(dialogos, [](AssistentePagarFalso& a) {
    a.Linha("10;1;1;01/06/2026;100;0;100;100;0;");
    a.Linha("11;2;1;05/06/2026;100;5;105;105;0;");
    a.Marcar("CC");
    a.Texto("lbCodCC", "1");
    a.Texto("eValPag", "205,00");
  });
  EXPECT_TRUE(PagarContas("10|11"));
  const QString lancamento = Texto("select cod from lancc");
  EXPECT_EQ(Texto("select codcc || ':' || vlr::float8 || ':' || codtipcc || ':' || tem || ':' || to_char(datlan, 'DD/MM/YYYY') "
                  "from lancc"),
            "1:-205:2:1:09/06/2026");
  EXPECT_EQ(Texto("select string_agg(cod || ':' || vlrdif::float8 || ':' || codforpag || ':' || codlancc, ' ' order by cod) "
                  "from parpag where pag = 1"),
            QString("10:0:3:%1 11:5:3:%1").arg(lancamento));
  EXPECT_EQ(Texto("select sal::float8 from cc where cod = 1"), "795");
  EXPECT_TRUE(ConferirSaldoConta(1));
  EXPECT_EQ(Texto("select codmov || ':' || codevefin || ':' || tipmov || ':' || valeve::float8 from movevefin"), "11:15:6:5");
}

// With the log asking a reason for the payment, it is asked once after the
// assistant's OK, before the transaction opens (the dialog seam fails a
// question met inside one), and every instalment's row takes it.
TEST_F(PagamentoContas, MotivoDoLogPedidoUmaVezAntesDaTransacao) {
  Executar("insert into conlog values ('ParPag', 'Pagar')");
  DialogosRoteiro dialogos;
  Assistente(dialogos, [](AssistentePagarFalso& a) {
    a.Linha("10;1;1;01/06/2026;100;0;100;100;0;");
    a.Linha("11;2;1;05/06/2026;100;0;100;100;0;");
    a.Marcar("dinheiro");
  });
  dialogos.EsperarValor("Digite o Motivo da Operação: Pagar.", 1, "acordo");
  EXPECT_TRUE(PagarContas("10|11"));
  EXPECT_EQ(Texto("select string_agg(codmov || ':' || trim(mot), ' ' order by codmov) from log where ope = 'Pagar'"), "10:acordo 11:acordo");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(PagamentoContas, ContaInexistenteDesfazTudo) {
  const QString antes = TudoPagar();
  DialogosRoteiro dialogos;
  Assistente(dialogos, [](AssistentePagarFalso& a) {
    a.Linha("10;1;1;01/06/2026;100;0;100;100;0;");
    a.Marcar("CC");
    a.Texto("lbCodCC", "99");
    a.Texto("eValPag", "100,00");
  });
  // Told after the rollback, with no transaction open.
  bool dentro = true;
  dialogos.EsperarMensagem("Favor Reindexar", 1, [&] { dentro = Conexao->InTransaction(); });
  EXPECT_FALSE(PagarContas("10"));
  EXPECT_FALSE(dentro);
  EXPECT_EQ(TudoPagar(), antes);
}

// The allocation's correction failing does not stop the payment; its notice
// waits until the payment's transaction has committed.
TEST_F(PagamentoContas, FalhaAoCorrigirPlanoDeContasAvisadaDepoisDoCommit) {
  Executar("create function recusa_rateio() returns trigger language plpgsql as $$ begin "
           "raise exception 'rateio recusado'; end $$");
  Executar("create trigger recusa_rateio before update on movplaco for each row execute function recusa_rateio()");
  DialogosRoteiro dialogos;
  Assistente(dialogos, [](AssistentePagarFalso& a) {
    a.Linha("10;1;1;01/06/2026;100;0;100;100;0;");
    a.Marcar("dinheiro");
  });
  std::vector<bool> dentro;
  dialogos.EsperarMensagem("rateio recusado", 1, [&] { dentro.push_back(Conexao->InTransaction()); });
  dialogos.EsperarMensagem("Favor corrigir manualmente", 1, [&] { dentro.push_back(Conexao->InTransaction()); });
  EXPECT_TRUE(PagarContas("10"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(dentro, std::vector<bool>({false, false}));
  EXPECT_EQ(Texto("select pag from parpag where cod = 10"), "1");
}

TEST_F(PagamentoContas, ChequesDeClientesRepassados) {
  Executar("insert into chrec (cod, codban, con, vlr) values (60, 237, 0, 150), (61, 237, 0, 80)");
  DialogosRoteiro dialogos;
  Assistente(dialogos, [](AssistentePagarFalso& a) {
    a.Linha("10;1;1;01/06/2026;100;0;100;100;0;");
    a.Linha("11;2;1;05/06/2026;100;0;100;50;-50;");
    a.Marcar("rbCheCli");
    a.Abrir(a.cCheCli, "select cod, cod = 60 as sel from chrec order by cod");
  });
  EXPECT_TRUE(PagarContas("10|11"));
  EXPECT_EQ(Texto("select string_agg(codchrec || ':' || codparpag, ' ' order by codparpag) from chreppag"), "60:10 60:11");
  EXPECT_EQ(Texto("select string_agg(cod || ':' || con, ' ' order by cod) from chrec"), "60:2 61:0");
  EXPECT_EQ(Texto("select string_agg(codforpag || ':' || vlrdif::float8, ' ' order by cod) from parpag where pag = 1"),
            "4:0 4:-50");
}

TEST_F(PagamentoContas, PermutaParcialCopiaOCabecalho) {
  Preparar("insert into parpag (cod, codpag, numpar, datven, vlrpag, pag) values (14, 2, 'P', '2026-06-09', 100, 0);"
           "select setval(pg_get_serial_sequence('parpag', 'cod'), 14)");
  DialogosRoteiro dialogos;
  Assistente(dialogos, [](AssistentePagarFalso& a) {
    a.Linha("14;2;P;09/06/2026;100;0;100;40;-60;09/07/2026");
    a.Marcar("dinheiro");
  });
  EXPECT_TRUE(PagarContas("14"));
  const QString copia = Texto("select max(cod) from pagar");
  EXPECT_EQ(Texto("select codfor || ':' || trim(doc) || ':' || tipcodmov from pagar where cod = " + copia), "2:NF2:1");
  EXPECT_EQ(Texto("select string_agg(codpag || ':' || trim(numpar) || ':' || vlrpag::float8 || ':' || pag, ' ' order by cod) "
                  "from parpag where cod >= 14"),
            "2:P:40:1 " + copia + ":P:60:0");
}

struct CasoRecusaPag {
  const char* preparo;
  const char* trecho;
  bool semDireitoPlano;   // the user may not pay without an allocation
  const char* desfazer;   // puts the shared data back for the next case
};

TEST_F(PagamentoContas, ConferenciasRecusamAntesDoAssistente) {
  const CasoRecusaPag casos[] = {
      {"delete from movplaco where codmov = 2", "A Conta: 2 está sem Plano de Contas. Não é possível baixar a conta.", true,
       "insert into movplaco (codmov, tipmov, codplacon, val) values (2, 2, 7, 100);"
       "delete from cadastro where cad like 'CadPag.%'"},
      {"update parpag set numpar = 'P' where cod = 11; update pagar set doc = null where cod = 2", "Falta campo Documento", false,
       "update parpag set numpar = '1' where cod = 11; update pagar set doc = 'NF2' where cod = 2"},
      {"insert into etapro (cod, libpag) values (5, 0); update pagar set tipcodmov = 200, codmov = 5 where cod = 2",
       "Pagamento não liberado", false, "delete from etapro; update pagar set tipcodmov = 1, codmov = null where cod = 2"},
  };
  for (const CasoRecusaPag& c : casos) {
    SCOPED_TRACE(c.trecho);
    Preparar(c.preparo);
    if (c.semDireitoPlano) {
      Preparar("insert into cadastro (cad, valdef, mod, des) values ('CadPag.Pag', 1, 'Teste', 'x'), "
               "('CadPag.PagSemPlaCon', 0, 'Teste', 'y')");
      Pg.gCodUsuario = "5";
      ControlarAcesso = true;
      ReabrirAcessos();
    }
    const QString antes = TudoPagar();
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem(c.trecho, 1);
    EXPECT_FALSE(PagarContas("10|11"));
    EXPECT_EQ(TudoPagar(), antes);
    Pg.gCodUsuario = "1";
    ControlarAcesso = false;
    Preparar(c.desfazer);
  }
}

TEST_F(PagamentoContas, ParcelaInexistenteOuCodigoInvalido) {
  {
    DialogosRoteiro dialogos;
    dialogos.EsperarMensagem("Favor Reindexar", 1);
    EXPECT_FALSE(PagarContas("10|999"));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  EXPECT_THROW(PagarContas("10|x"), EConvertError);
}

TEST_F(PagamentoContas, SemDireitoDePagarNadaAbre) {
  conexao->ExecSQL("insert into cadastro (cad, valdef, mod, des) values ('CadPag.Pag', 0, 'Teste', 'Pagar')");
  Pg.gCodUsuario = "5";
  ControlarAcesso = true;
  ReabrirAcessos();
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Não pode pagar", 1);
  EXPECT_FALSE(PagarContas("10"));
  EXPECT_EQ(Contar("select count(*) from parpag where pag = 1"), 0);
}

TEST_F(PagamentoContas, MaisDeDuzentasECinquentaEscritasEUmaFalhaNoFimNaoDeixamNada) {
  Executar("insert into parpag (cod, codpag, numpar, datven, vlrpag, pag) "
           "select g, 1, '1', '2026-06-01', 1, 0 from generate_series(100, 229) g");
  Executar("create function recusar_cheque() returns trigger language plpgsql as "
           "$$ begin raise exception 'cheque recusado'; end $$");
  Executar("create trigger recusar_cheque before insert on chxpag for each row execute function recusar_cheque()");
  const QString antes = TudoPagar();
  QStringList codigos;
  DialogosRoteiro dialogos;
  Assistente(dialogos, [](AssistentePagarFalso& a) {
    for (int c = 100; c <= 229; ++c) a.Linha(QString("%1;1;1;01/06/2026;1;0;1;1;0;").arg(c));
    a.Marcar("cheque");
    a.Cheque(1, 777, "130", QDate(2026, 6, 9));
  });
  dialogos.EsperarMensagem("cheque recusado", 1);
  for (int c = 100; c <= 229; ++c) codigos << QString::number(c);
  EXPECT_FALSE(PagarContas(codigos.join('|')));
  EXPECT_EQ(TudoPagar(), antes);
}

TEST_F(PagamentoContas, SegundaEstacaoNaoPagaAParcelaJaPaga) {
  auto outra = OutraConexao();
  DialogosRoteiro dialogos;
  Assistente(dialogos, [&](AssistentePagarFalso& a) {
    // While this assistant is open another workstation pays the instalment.
    outra->ExecSQL("update parpag set pag = 1, codforpag = 2 where cod = 10");
    a.Linha("10;1;1;01/06/2026;100;0;100;100;0;");
    a.Linha("11;2;1;05/06/2026;100;0;100;100;0;");
    a.Marcar("dinheiro");
  });
  // Told once the payment's transaction is gone: no instalment stays locked
  // while the message waits.
  bool dentro = true;
  dialogos.EsperarMensagem("Conta já paga", 1, [&] { dentro = Conexao->InTransaction(); });
  EXPECT_FALSE(PagarContas("10|11"));
  EXPECT_FALSE(dentro);
  EXPECT_EQ(Texto("select string_agg(cod || ':' || pag, ' ' order by cod) from parpag"), "10:1 11:0 12:0 13:0");
  EXPECT_EQ(Contar("select count(*) from log"), 0);
}


// Another workstation deletes payable 1 (its register's deletion locks the
// instalments first) while this one pays instalments 10 and 11 from the
// bank account: the payment waits for it, then finds 10 gone and refuses
// the whole payment, told after the rollback; no bank entry is booked and
// the balance does not move.
TEST_F(PagamentoContas, ParcelaExcluidaEmOutraEstacaoRecusaOPagamento) {
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("select cod from parpag where codpag = 1 order by cod for update");
  outra->ExecSQL("delete from movplaco where codmov = 1 and tipmov = 2");
  outra->ExecSQL("delete from parpag where codpag = 1");
  outra->ExecSQL("delete from pagar where cod = 1");
  DialogosRoteiro dialogos;
  Assistente(dialogos, [](AssistentePagarFalso& a) {
    a.Linha("10;1;1;01/06/2026;100;0;100;100;0;");
    a.Linha("11;2;1;05/06/2026;100;0;100;100;0;");
    a.Marcar("CC");
    a.Texto("lbCodCC", "1");
    a.Texto("eValPag", "200,00");
  });
  bool dentro = true;
  dialogos.EsperarMensagem("A parcela 10 foi excluída em outra estação", 1, [&] { dentro = Conexao->InTransaction(); });
  bool pagou = true;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { pagou = PagarContas("10|11"); }));
  EXPECT_FALSE(pagou);
  EXPECT_FALSE(dentro);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Contar("select count(*) from lancc"), 0);
  EXPECT_EQ(Texto("select sal::float8 from cc where cod = 1"), "1000");
  EXPECT_EQ(ParcelasPagar(), "11:2:1:100::0::0:0 12:3:1:100::0::0:0");
  EXPECT_EQ(Contar("select count(*) from log"), 0);
}

// A customer cheque the assistant listed in hand and that another
// workstation passed on meanwhile is not passed on twice.
TEST_F(PagamentoContas, ChequeDeClienteUsadoEmOutraEstacaoRecusaOPagamento) {
  Executar("insert into chrec (cod, codban, con, vlr) values (60, 237, 0, 150)");
  DialogosRoteiro dialogos;
  Assistente(dialogos, [&](AssistentePagarFalso& a) {
    a.Linha("10;1;1;01/06/2026;100;0;100;100;0;");
    a.Marcar("rbCheCli");
    a.Abrir(a.cCheCli, "select cod, true as sel from chrec order by cod");
    OutraConexao()->ExecSQL("update chrec set con = 2 where cod = 60");
  });
  dialogos.EsperarMensagem("Um cheque selecionado foi usado em outra estação", 1);
  EXPECT_FALSE(PagarContas("10"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Contar("select count(*) from chreppag"), 0);
  EXPECT_EQ(Contar("select count(*) from parpag where pag = 1"), 0);
  EXPECT_EQ(Contar("select count(*) from log"), 0);
}

}  // namespace

#include "pagar_contas_test.moc"

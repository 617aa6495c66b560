// test-label: gui
// "Retorno" as a user works it: the folder of return files, a click on a
// file, the rows with what the database knows of each title, and
// "Receber" settling the paid ones into the file's account.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QLineEdit>
#include <QTableWidget>
#include <functional>
#include <memory>

#include "business/tests/banco_financeiro.h"
#include "finance/collection/impret.h"
#include "finance/collection/registro_cobranca.h"
#include "finance/receivables/registro.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "reports/engine/rsof1.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"
#include "testsupport/saldo_conta_teste.h"

namespace {

// The receipt form lives with the receivables; here it only keeps the
// instalment each receipt was made for.
class ReciboRetornoFalso : public TForm {
public:
  explicit ReciboRetornoFalso(QWidget* dono = nullptr) : TForm(dono) { setObjectName(QStringLiteral("movEmiRec")); }
  ~ReciboRetornoFalso() override { emitidos << property("vCodParRec").toString(); }
  static inline QStringList emitidos;
};

const char* const kParcelaRecebidaRetorno =
    "select concat_ws('|', pag, to_char(datpag, 'DD/MM/YYYY'), coalesce(vlrdif, 0)::numeric(12,2)) from parrec where cod = 502";
const char* const kLancamentosRetorno =
    "select coalesce(string_agg(concat_ws('|', codcc, to_char(datlan, 'DD/MM/YYYY'), vlr::numeric(12,2), codtipcc), ',' "
    "order by cod), '') from lancc";

class ImpRetTeste : public BancoFinanceiro {
protected:
  void SetUp() override {
    BancoFinanceiro::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosCobranca();
    RegistrarFormulario<ReciboRetornoFalso>(QStringLiteral("tmovEmiRec"));
    ReciboRetornoFalso::emitidos.clear();
    auxRecNov_ = AuxRecNov;
    // Account 1 is the Sicoob account of the file (agency 03069, account 000000012345).
    Preparar("insert into banco (cod, ban) values (756, 'Sicoob'), (1001, 'Conta 1');"
             "insert into cc (cod, codban, age, cc, sal, salblo, salexp) values (1, 756, '03069', '000000012345', 0, 0, 0);"
             "insert into cliente (cod, raz, fan, cgc) values (5, 'Padaria São João Ltda', 'PADARIA', '12.345.678/0001-99');"
             "insert into receber (cod, codcli) values (3, 5), (4, 5);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag, numblo) values "
             "  (501, 4, '1', '2027-01-20', 150.25, 0, '0000000101'),"
             "  (502, 3, '1', '2026-12-10', 100, 0, '0000000202')");
    pastaRetorno_ = pasta->Arquivo(QStringLiteral("retornos"));
    QDir().mkpath(pastaRetorno_);
    ColocarRetorno(QStringLiteral("retorno756_240.ret"));
  }
  // The folder holds that test file alone, as the bank's return of the day,
  // with the test's change to its lines.
  void ColocarRetorno(const QString& dados, const std::function<void(QList<QByteArray>&)>& ajuste = {}) {
    QFile origem(PastaTeste::Fontes() + QStringLiteral("/finance/collection/tests/dados/") + dados);
    ASSERT_TRUE(origem.open(QIODevice::ReadOnly));
    QList<QByteArray> linhas = origem.readAll().split('\n');
    if (ajuste) ajuste(linhas);
    QFile copia(pastaRetorno_ + QStringLiteral("/CB151226.RET"));
    ASSERT_TRUE(copia.open(QIODevice::WriteOnly | QIODevice::Truncate));
    copia.write(linhas.join('\n'));
    copia.close();
    ASSERT_TRUE(copia.open(QIODevice::ReadWrite));
    // Saved the day before the test's today: the list shows that date and nothing is archived.
    ASSERT_TRUE(copia.setFileTime(QDateTime(QDate(2026, 6, 9), QTime(8, 0)), QFileDevice::FileModificationTime));
  }
  // A CAIXA account found through its SIGCB wallet (beneficiary 123456), an
  // Itau account (agency 1234, account 12345), and instalment 802 of 200,00.
  void PrepararCaixaEItau() {
    Preparar("insert into banco (cod, ban) values (104, 'Caixa'), (341, 'Itaú'), (1002, 'Conta 2'), (1003, 'Conta 3');"
             "insert into cc (cod, codban, age, cc, sal, salblo, salexp) values"
             "  (2, 104, '1234', '3003', 0, 0, 0), (3, 341, '1234', '12345', 0, 0, 0);"
             "insert into carcobcc (codcc, car, modser, ced, pronumbol) values (2, '14', '4', '123456', '14000000000000900');"
             "insert into receber (cod, codcli) values (6, 5);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values (802, 6, '1', '2026-12-10', 200, 0)");
  }
  void TearDown() override {
    form_.reset();
    AuxRecNov = auxRecNov_;
    BancoFinanceiro::TearDown();
  }
  // Opens the form, points it at the folder and clicks the file.
  TImpRet& Ler() {
    form_.reset(CriarFormulario(QStringLiteral("TImpRet")));
    auto& f = dynamic_cast<TImpRet&>(*form_);
    f.Edit1->setText(pastaRetorno_);
    EXPECT_EQ(f.FileListBox1->count(), 1);
    f.FileListBox1->setCurrentRow(0);
    emit f.FileListBox1->itemClicked(f.FileListBox1->item(0));
    return f;
  }
  static QString Celula(TImpRet& f, int linha, const QString& titulo) {
    for (int c = 0; c < f.DBGrid1->columnCount(); ++c)
      if (f.DBGrid1->horizontalHeaderItem(c)->text() == titulo)
        return f.DBGrid1->item(linha, c) ? f.DBGrid1->item(linha, c)->text() : QString();
    ADD_FAILURE() << "coluna " << titulo.toStdString();
    return {};
  }

  DialogosRoteiro dialogos;
  QString pastaRetorno_;
  std::unique_ptr<TForm> form_;
  bool auxRecNov_ = false;
};

TEST_F(ImpRetTeste, LeOArquivoEMostraCadaTituloComASituacaoDaParcela) {
  TImpRet& f = Ler();
  ASSERT_EQ(f.DBGrid1->rowCount(), 3);
  // Ordered by occurrence code.
  EXPECT_EQ(Celula(f, 0, "Cód"), "02");
  EXPECT_EQ(Celula(f, 0, "Descrição da Operação"), "Banco aceitou a remessa");
  EXPECT_EQ(Celula(f, 0, "Cliente"), "PADARIA");
  EXPECT_EQ(Celula(f, 0, "Movimento"), "Entrada Confirmada");
  EXPECT_EQ(Celula(f, 1, "Cód"), "03");
  EXPECT_EQ(Celula(f, 1, "Descrição da Operação"), "Não Encontrada");
  EXPECT_EQ(Celula(f, 2, "Cód"), "06");
  EXPECT_EQ(Celula(f, 2, "Vlr Pago"), "101,50");
  EXPECT_EQ(Celula(f, 2, "Vencimento"), "10/12/2026");
  EXPECT_EQ(Celula(f, 2, "Recebimento"), "14/12/2026");
  EXPECT_EQ(f.Linhas()[2].CodParRec, 502);
  EXPECT_EQ(f.Linhas()[2].Cgc, "012345678000199");
  EXPECT_EQ(f.eSomLiq->text(), "101,50");
  EXPECT_EQ(f.eDatRet->text(), "15/12/2026");
  EXPECT_EQ(f.DBGrid1->isColumnHidden(12), !UsaImobiliaria);
}

TEST_F(ImpRetTeste, ReceberLiquidaAParcelaPagaNaContaDoArquivo) {
  struct Caso {
    bool auxRecNov;
    const char* lancamentos;
  };
  const Caso casos[] = {
      // The entry falls on the credit date and carries what the bank paid,
      // interest included: through the account's own bank row, or as one
      // "Receber" entry.
      {true, "1|15/12/2026|101.50|14"},
      {false, "1|15/12/2026|101.50|3"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.auxRecNov ? "AuxRecNov" : "sem AuxRecNov");
    AuxRecNov = c.auxRecNov;
    TImpRet& f = Ler();
    dialogos.EsperarMensagem("Recebimento concluído", 1);
    f.Button1Click();
    EXPECT_EQ(f.Linhas()[2].Sit, "O");
    EXPECT_EQ(f.Linhas()[2].DesSit, "Recebida");
    EXPECT_EQ(Texto(kParcelaRecebidaRetorno), "1|14/12/2026|1.50");
    EXPECT_EQ(Texto(kLancamentosRetorno), c.lancamentos);
    EXPECT_TRUE(ConferirSaldoConta(1));
    // Read again, the row shows what the database now knows; receiving again pays nothing twice.
    TImpRet& outra = Ler();
    EXPECT_EQ(outra.Linhas()[2].DesSit, "Recebida");
    dialogos.EsperarMensagem("Recebimento concluído", 1);
    outra.Button1Click();
    EXPECT_EQ(Texto(kLancamentosRetorno), c.lancamentos);
    Preparar("delete from lancc; update cc set sal = 0;"
             "update parrec set pag = 0, datpag = null, vlrdif = null, codlancc = null, codforpag = null where cod = 502");
    Preparar("delete from movplaco");
  }
}

// "Recibo" hands the received rows to the receipts: the first press takes
// every row, a second press without moving takes none, and after a click on
// a row it goes on from there.  A real-estate company prints at once.
TEST_F(ImpRetTeste, ReciboDasLinhasRecebidas) {
  const bool imobiliaria = UsaImobiliaria;
  for (const bool imovel : {false, true}) {
    SCOPED_TRACE(imovel ? "imobiliária" : "sem imobiliária");
    UsaImobiliaria = imovel;
    ReciboRetornoFalso::emitidos.clear();
    TImpRet& f = Ler();
    dialogos.EsperarMensagem("Recebimento concluído", 1);
    f.Button1Click();
    if (!imovel) dialogos.EsperarModal("movEmiRec", [](QWidget&) { return 1; });
    f.bReciboClick();
    EXPECT_EQ(ReciboRetornoFalso::emitidos, QStringList{"502"});
    f.bReciboClick();
    EXPECT_EQ(ReciboRetornoFalso::emitidos, QStringList{"502"});
    f.DBGrid1->setCurrentCell(1, 0);
    if (!imovel) dialogos.EsperarModal("movEmiRec", [](QWidget&) { return 1; });
    f.bReciboClick();
    EXPECT_EQ(ReciboRetornoFalso::emitidos, (QStringList{"502", "502"}));
    Preparar("delete from lancc; update cc set sal = 0; delete from movplaco;"
             "update parrec set pag = 0, datpag = null, vlrdif = null, codlancc = null, codforpag = null where cod = 502");
  }
  UsaImobiliaria = imobiliaria;
}

// "Imprimir": the listing of the rows read, in 133 columns, with "Custas"
// or, for a real-estate company, the property of the contract.
TEST_F(ImpRetTeste, ListagemComoODourado) {
  const QString razao = RegCli.Cadastro[EmpresaAtual].Razao;
  const QString filial = NomeFilial;
  const bool imobiliaria = UsaImobiliaria;
  RegCli.Cadastro[EmpresaAtual].Razao = QStringLiteral("Comércio Exemplo Ltda");
  NomeFilial = QStringLiteral("Matriz");
  QFile layout(pasta->Arquivo(QStringLiteral("ini/rRet.ini")));
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
  layout.write("[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nArquivo=1\r\nSaida=rret.txt\r\n");
  layout.close();
  Preparar("insert into imovel (cod, desimo) values (4, 'Sala 12 Edifício Central');"
           "insert into contrato (cod, codimo) values (9, 4);"
           "update receber set codmov = 9 where cod = 3");
  struct Caso {
    bool imovel;
    const char* dourado;
  };
  const Caso casos[] = {{false, "finance/collection/tests/dados/retorno_listagem.txt"},
                        {true, "finance/collection/tests/dados/retorno_listagem_imovel.txt"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dourado);
    UsaImobiliaria = c.imovel;
    SaidasGravadas gravadas;
    TImpRet& f = Ler();
    EsperarRelatorioEmArquivo(dialogos);
    f.Button2->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    QByteArray texto;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
    // The folder is the test's own: the golden names it by a mark.
    texto.replace(QDir::toNativeSeparators(pastaRetorno_).toUtf8(), "<pasta>").replace(pastaRetorno_.toUtf8(), "<pasta>");
    CompararComDourado(texto, QString::fromLatin1(c.dourado));
  }
  UsaImobiliaria = imobiliaria;
  RegCli.Cadastro[EmpresaAtual].Razao = razao;
  NomeFilial = filial;
}

// "Baixar com Data de Crédito" receives on the credit date (15/12/2026);
// with the credit-month check, only in the credit's month of the year,
// whatever the year.
TEST_F(ImpRetTeste, ReceberNaDataDeCreditoEOMesDoCredito) {
  struct Caso {
    const char* nome;
    bool mesCredito;
    QDate hoje;
    bool recebe;
  };
  const Caso casos[] = {
      {"sem conferir o mês", false, QDate(2026, 6, 10), true},
      {"mês diferente", true, QDate(2026, 6, 10), false},
      {"mesmo mês de outro ano", true, QDate(2025, 12, 1), true},
  };
  const bool mesCredito = OpcoesReceber.RetornoMesCredito;
  AuxRecNov = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    OpcoesReceber.RetornoMesCredito = c.mesCredito;
    Relogio::DefinirAgora([d = c.hoje] { return QDateTime(d, QTime(9, 0)); });
    TImpRet& f = Ler();
    f.cbDatCre->setChecked(true);
    f.DBGrid1->setCurrentCell(2, 0);
    dialogos.EsperarMensagem(c.recebe ? "Recebimento concluído" : "Verificar o Baixar com data de Crédito", 1);
    f.Button1Click();
    EXPECT_EQ(Texto(kParcelaRecebidaRetorno), c.recebe ? "1|15/12/2026|1.50" : "0|0.00");
    EXPECT_EQ(Texto(kLancamentosRetorno), c.recebe ? "1|15/12/2026|101.50|14" : "");
    EXPECT_TRUE(ConferirSaldoConta(1));
    Preparar("delete from lancc; update cc set sal = 0; delete from movplaco;"
             "update parrec set pag = 0, datpag = null, vlrdif = null, codlancc = null, codforpag = null where cod = 502");
  }
  OpcoesReceber.RetornoMesCredito = mesCredito;
}

// Receiving asks for the right to receive ("CadRec.Pag"), both ways.
TEST_F(ImpRetTeste, ReceberPedeODireitoDeReceber) {
  AuxRecNov = true;
  for (const bool permitido : {false, true}) {
    SCOPED_TRACE(permitido);
    Executar("delete from cadastro");
    conexao->ExecSQL("insert into cadastro (des, mod, cad, valdef) values ('ImpRet', 'Financeiro', 'ImpRet', 1),"
                     " ('Receber', 'Financeiro', 'CadRec.Pag', $1)",
                     {permitido ? 1 : 0});
    Pg.gCodUsuario = "5";
    ControlarAcesso = true;
    LiberarConsultasPermissao();
    TImpRet& f = Ler();
    dialogos.EsperarMensagem(permitido ? "Recebimento concluído" : "Não pode receber", 1);
    f.Button1Click();
    EXPECT_EQ(Texto(kLancamentosRetorno), permitido ? "1|15/12/2026|101.50|14" : "");
  }
  ControlarAcesso = false;
  LiberarConsultasPermissao();
}

// With the right to remit from the return, receiving instalment 1 of a
// receivable queues its next open one for the remittance form and, being
// overdue, first moves it to today + 10 through the postponement form.
TEST_F(ImpRetTeste, ReceberPreparaAProximaParcelaParaARemessa) {
  RegistrarFormulariosReceber();
  Preparar("insert into parrec (cod, codrec, numpar, datven, vlrpag, pag) values "
           "  (503, 3, '2', '2027-01-10', 100, 0), (504, 3, '3', '2027-02-10', 100, 0)");
  Relogio::DefinirAgora([] { return QDateTime(QDate(2027, 1, 20), QTime(9, 0)); });
  AuxRecNov = true;
  TImpRet& f = Ler();
  QString remessa;
  dialogos.EsperarModal("tExpRem", [&remessa](QWidget& w) {
    remessa = w.property("CodParRec").toString();
    return int(mrCancel);
  });
  dialogos.EsperarMensagem("Recebimento concluído", 1);
  f.Button1Click();
  EXPECT_EQ(remessa, "503");
  EXPECT_EQ(Texto("select concat_ws('|', to_char(datven, 'DD/MM/YYYY'), to_char(datpro, 'DD/MM/YYYY')) "
                  "from parrec where cod = 503"),
            "10/01/2027|30/01/2027");
  EXPECT_EQ(Texto("select coalesce(to_char(datpro, 'DD/MM/YYYY'), '') from parrec where cod = 504"), "");
  EXPECT_TRUE(ConferirSaldoConta(1));
}

// Returns laid out as CAIXA (SIGCB) and Itaú write them settle the paid
// title they name: CAIXA's file names no account and is found through the
// wallet of its beneficiary code, Itaú's through agency and account; the
// slip number is the one the instalment keeps (the modality with fifteen
// digits; the eight digits without the wallet).
TEST_F(ImpRetTeste, RetornoDaCaixaEDoItauLiquidaOTituloPago) {
  PrepararCaixaEItau();
  struct Caso {
    const char* arquivo;
    const char* numBlo;
    const char* lancamento;
  };
  const Caso casos[] = {
      {"retorno104_240.ret", "14000000000000802", "2|15/12/2026|203.50"},
      {"retorno341_240.ret", "00000802", "3|15/12/2026|203.50"},
  };
  AuxRecNov = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.arquivo);
    conexao->ExecSQL("update parrec set numblo = $1 where cod = 802", {QString::fromLatin1(c.numBlo)});
    ColocarRetorno(QString::fromLatin1(c.arquivo));
    TImpRet& f = Ler();
    ASSERT_EQ(f.DBGrid1->rowCount(), 3);
    EXPECT_EQ(Celula(f, 2, "Cód"), "06");
    EXPECT_EQ(Celula(f, 2, "Nosso Número"), QString::fromLatin1(c.numBlo));
    EXPECT_EQ(Celula(f, 2, "Cliente"), "PADARIA");
    EXPECT_EQ(f.Linhas()[2].CodParRec, 802);
    dialogos.EsperarMensagem("Recebimento concluído", 1);
    f.Button1Click();
    EXPECT_EQ(f.Linhas()[2].DesSit, "Recebida");
    EXPECT_EQ(Texto("select concat_ws('|', pag, to_char(datpag, 'DD/MM/YYYY'), coalesce(vlrdif, 0)::numeric(12,2)) "
                    "from parrec where cod = 802"),
              "1|14/12/2026|3.50");
    EXPECT_EQ(Texto("select string_agg(concat_ws('|', codcc, to_char(datlan, 'DD/MM/YYYY'), vlr::numeric(12,2)), ',') "
                    "from lancc"),
              c.lancamento);
    Preparar("delete from lancc; update cc set sal = 0; delete from movplaco;"
             "update parrec set pag = 0, datpag = null, vlrdif = null, codlancc = null, codforpag = null where cod = 802");
  }
}

// The bank writes the assignor's code with zeros on the left (Bradesco fills
// twenty digits): the wallet typed without them is found all the same.
TEST_F(ImpRetTeste, CedenteComZerosAEsquerdaEncontraACarteira) {
  PrepararCaixaEItau();
  Preparar("update carcobcc set ced = '0000123456' where codcc = 2; update parrec set numblo = '14000000000000802' "
           "where cod = 802");
  ColocarRetorno(QStringLiteral("retorno104_240.ret"));
  TImpRet& f = Ler();
  ASSERT_EQ(f.DBGrid1->rowCount(), 3);
  EXPECT_EQ(f.Linhas()[2].CodParRec, 802);
}

// CAIXA's old numbers ("87" and eight digits) in the SIGCB our-number
// place read as "8000000" and those digits; with the alternative numbers
// setting such a number also finds the instalment numbered "90" and the
// rest of it, and without the setting it does not.
TEST_F(ImpRetTeste, NumeroOitentaESeteDaCaixaEONumeroAlternativo) {
  PrepararCaixaEItau();
  Preparar("update parrec set numblo = '900000012345678' where cod = 802");
  const bool alternativo = OpcoesReceber.RetornoNumeroAlternativo;
  for (const bool ligado : {false, true}) {
    SCOPED_TRACE(ligado);
    OpcoesReceber.RetornoNumeroAlternativo = ligado;
    // The title paid, segment T of its second record.
    ColocarRetorno(QStringLiteral("retorno104_240.ret"),
                   [](QList<QByteArray>& linhas) { linhas[4].replace(39, 17, "8712345678       "); });
    TImpRet& f = Ler();
    ASSERT_EQ(f.DBGrid1->rowCount(), 3);
    EXPECT_EQ(Celula(f, 2, "Nosso Número"), "800000012345678");
    EXPECT_EQ(Celula(f, 2, "Descrição da Operação"), ligado ? "" : "Não Encontrada");
    EXPECT_EQ(f.Linhas()[2].CodParRec, ligado ? 802 : 0);
  }
  OpcoesReceber.RetornoNumeroAlternativo = alternativo;
}

}  // namespace

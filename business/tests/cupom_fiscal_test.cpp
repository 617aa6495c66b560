// test-label: db
// The fiscal coupon on the simulated printer (its journal against a fixed
// expected text) and on a recording printer (the commands, in order): the
// tax codes, the approximate taxes, the net addition or discount, a missing
// product that cancels the coupon, the CPF prompt, the serial-number
// refusals, and the reduction Z decisions by the printer's dates.
#include <gtest/gtest.h>

#include <QFile>

#include "business/cupom_fiscal.h"
#include "business/tests/banco_meu.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "platform/impressora_fiscal.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

// A printer that writes down every command and answers as told.
class ImpressoraGravadaCupom : public ImpressoraFiscal {
public:
  static inline QStringList comandos;
  static inline int respostaSerie = 1;
  static inline QString movimento = "000000", ultima = "000000";

  int NumeroSerie(QString& serie) override {
    comandos << "NumeroSerie";
    serie = "GRAVADA0000001";
    return respostaSerie;
  }
  int AbrirCupom(const QString& cpf) override { return Gravar("AbrirCupom " + cpf); }
  int NumeroCupom(QString& numero) override {
    numero = "000042";
    return Gravar("NumeroCupom");
  }
  int VenderItem(const QString& codigo, const QString& descricao, const QString& aliquota, const QString& valor,
                 const QString& quantidade, const QString& acrescimo, const QString& desconto,
                 const QString& departamento, const QString& unidade) override {
    return Gravar(QStringList{"VenderItem", codigo, descricao, aliquota, valor, quantidade, acrescimo, desconto,
                              departamento, unidade}
                      .join('|'));
  }
  int IniciarFechamento(const QString& ad, const QString& tipo, const QString& valor) override {
    return Gravar("IniciarFechamento " + ad + " " + tipo + " " + valor);
  }
  int EfetuarPagamento(const QString& forma, const QString& valor) override { return Gravar("Pagamento " + forma + " " + valor); }
  int TerminarFechamento(const QString&) override { return Gravar("TerminarFechamento"); }
  int CancelarCupom() override { return Gravar("CancelarCupom"); }
  int DataMovimento(QString& d) override {
    d = movimento;
    return 1;
  }
  int DataUltimaReducao(QString& d) override {
    d = ultima;
    return 1;
  }
  int DataHoraReducao(QString& d, QString& h) override {
    d = ultima;
    h = "000000";
    return 1;
  }
  int ReducaoZ(const QString&, const QString&) override { return Gravar("ReducaoZ"); }
  int RelatorioGerencial(const QByteArray&) override { return Gravar("RelatorioGerencial"); }
  int FecharRelatorioGerencial() override { return Gravar("FecharRelatorioGerencial"); }

private:
  static int Gravar(const QString& c) {
    comandos << c;
    return 1;
  }
};

class CupomFiscal : public BancoMeu {
protected:
  void SetUp() override {
    BancoMeu::SetUp();
    if (HasFatalFailure()) return;
    SeparadorDecimal = u',';
    SeparadorMilhar = u'.';
    PortaImpressoraFiscal = "COM1";
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(9, 0)); });
    conexao->ExecSQL("insert into cliente (cod, cgc, raz, rua, bai) values "
                     "(1, '123.456.789-09', 'Ana Souza', 'Rua A, 10', 'Centro'), (2, null, 'Sem Documento', '', '')");
    conexao->ExecSQL("insert into pedsai (cod, codcli, valbru) values (1, 1, 30), (2, 2, 10)");
    conexao->ExecSQL("insert into mercador (cod, codbar, mer, uni, aliicm, ncm, codorimer) values "
                     "(1, 'CAN', 'Caneta', 'UN', 12, '9608.10.00', 0), (2, 'CAD', 'Caderno', 'UN', -1, '4820.20.00', 1), "
                     "(3, 'BOR', 'Borracha', 'UN', -2, null, 0), (4, 'LAP', 'Lápis', 'UN', 0, null, 0), "
                     "(5, 'COL', 'Cola', 'UN', -3, null, 0)");
    conexao->ExecSQL("insert into itepedsa (codped, codmer, quaven, valven) values (1, 1, 2, 5), (1, 2, 1, 20), "
                     "(2, 99, 1, 4), (2, 1, 1, 6)");
    conexao->ExecSQL("insert into ncmnbs (cod, tab, alinac, aliimp) values ('9608.10.00', 0, 10, 20), "
                     "('4820.20.00', 0, 15, 25)");
    ImpressoraGravadaCupom::comandos.clear();
    ImpressoraGravadaCupom::respostaSerie = 1;
    ImpressoraGravadaCupom::movimento = ImpressoraGravadaCupom::ultima = "000000";
  }
  void TearDown() override {
    DefinirFabricaImpressoraFiscal({});
    PortaImpressoraFiscal.clear();
    Relogio::DefinirAgora({});
    BancoMeu::TearDown();
  }
  static void Gravada() {
    DefinirFabricaImpressoraFiscal([](const QString&) { return std::make_unique<ImpressoraGravadaCupom>(); });
  }
  // The simulated printer's memory, key by key.
  static void Memoria(const QString& chave, const QString& valor) {
    ImpressoraFiscalSimulada dispositivo("COM1");   // lays out its folder
    TPerfil(ImpressoraFiscalSimulada::ArquivoMemoria("COM1")).WriteString("Memoria", chave, valor);
  }
  static QByteArray Diario() {
    QFile f(ResolverCaminho(ImpressoraFiscalSimulada::ArquivoDiario("COM1")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QString Texto(const QString& sql) {
    Consulta q;
    q.SetConnection(conexao);
    q.SQL << sql;
    q.Open();
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next()) {
      QStringList c;
      for (int i = 0; i < q.FieldCount(); ++i) c << q.Fields()[i]->AsString().trimmed();
      linhas << c.join(';');
    }
    return linhas.join('\n');
  }
};

TEST_F(CupomFiscal, CupomDeDoisItensComTributosAproximados) {
  conexao->ExecSQL("insert into config (con, val) values ('MenCup', 'Obrigado pela preferência')");
  DialogosRoteiro dialogos;
  dialogos.EsperarValor("CPF", 1, "123.456.789-09");
  EXPECT_TRUE(EmitirCupomFiscal(1, "5102", 0, 0, 0, 0, 30, 0, 0));
  EXPECT_EQ(dialogos.Pedidos().front().titulo, "Abrindo Cupom");
  CompararComDourado(Diario(), "business/tests/dados/cupom_fiscal.txt");
  QString serie;
  ImpressoraFiscalSimulada("COM1").NumeroSerie(serie);
  EXPECT_EQ(Texto("select codimp, numserimp, codpedsai, dat, exc, valbru, valdif from cupom"),
            "1;" + serie + ";1;10/06/2026;0;30;30");
  EXPECT_EQ(Texto("select c.codimp, i.codmer, i.mer, i.uni, i.aliicm, i.qua, i.valuni from itecup i "
                  "join cupom c on c.cod = i.codcup order by i.cod"),
            "1;CAN;Caneta;UN;12;2;5\n1;CAD;Caderno;UN;-1;1;20");
}

TEST_F(CupomFiscal, CodigosDeImpostoDosItens) {
  conexao->ExecSQL("delete from itepedsa where codped = 1");
  conexao->ExecSQL("insert into itepedsa (codped, codmer, quaven, valven) values (1, 3, 1, 1.5), (1, 1, 1.25, 2), "
                   "(1, 5, 1, 3), (1, 4, 1, 4), (1, 2, 1, 5)");
  Gravada();
  DialogosRoteiro dialogos;
  dialogos.EsperarValor("CPF", 1, "");
  EXPECT_TRUE(EmitirCupomFiscal(1, "", 0, 0, 0, 0, 30, 0, 0));
  QStringList vendas;
  for (const QString& c : ImpressoraGravadaCupom::comandos)
    if (c.startsWith("VenderItem")) vendas << c;
  EXPECT_EQ(vendas, (QStringList{
                        "VenderItem|BOR|Borracha|NN|    1,500|  1,000|0|0|01|UN",
                        "VenderItem|CAN|Caneta|12,00|    2,000|  1,250|0|0|01|UN",
                        "VenderItem|COL|Cola|12,00|    3,000|  1,000|0|0|01|UN",   // an unknown code keeps the last
                        "VenderItem|LAP|Lápis|II|    4,000|  1,000|0|0|01|UN",
                        "VenderItem|CAD|Caderno|F |    5,000|  1,000|0|0|01|UN",
                    }));
}

TEST_F(CupomFiscal, AcrescimoEDescontoVaoPeloLiquido) {
  const struct {
    double acrescimo, desconto;
    const char* fechamento;
    const char* valDif;
  } casos[] = {
      {5, 2, "IniciarFechamento A $ 3,00", "33"},
      {1, 4, "IniciarFechamento D $ 3,00", "27"},
      {0, 2.5, "IniciarFechamento D $ 2,50", "27,5"},
      {0, 0, "IniciarFechamento D $ 0", "30"},
  };
  Gravada();
  for (const auto& c : casos) {
    ImpressoraGravadaCupom::comandos.clear();
    conexao->ExecSQL("delete from itecup");
    conexao->ExecSQL("delete from cupom");
    DialogosRoteiro dialogos;
    dialogos.EsperarValor("CPF", 1, "1");
    EXPECT_TRUE(EmitirCupomFiscal(1, "", 0, 10, 0, 15, 5, c.acrescimo, c.desconto));
    const QStringList& k = ImpressoraGravadaCupom::comandos;
    const qsizetype i = k.indexOf(c.fechamento);
    ASSERT_GE(i, 0) << c.fechamento << "\n" << k.join('\n').toStdString();
    EXPECT_EQ(k.mid(i + 1), (QStringList{"Pagamento Dinheiro 5,00", "Pagamento Cheque 10,00", "Pagamento A Prazo 15,00",
                                         "TerminarFechamento"}));
    EXPECT_EQ(Texto("select valdif from cupom"), c.valDif);
  }
}

TEST_F(CupomFiscal, ProdutoAusenteFechaECancelaSemGravar) {
  Gravada();
  DialogosRoteiro dialogos;
  dialogos.EsperarValor("CPF", 1, "");
  dialogos.EsperarMensagem("Mercadoria não encontrada|Código da mercadoria: 99", 1);
  EXPECT_FALSE(EmitirCupomFiscal(2, "", 0, 0, 0, 0, 10, 0, 0));
  EXPECT_EQ(dialogos.Pedidos()[0].texto, "CPF");
  EXPECT_EQ(dialogos.Pedidos()[0].botoes, 0);
  EXPECT_EQ(ImpressoraGravadaCupom::comandos,
            (QStringList{"NumeroSerie", "AbrirCupom ", "NumeroCupom", "IniciarFechamento D $ 0", "Pagamento Dinheiro 10,00",
                         "TerminarFechamento", "CancelarCupom"}));
  EXPECT_EQ(Texto("select count(*) from cupom"), "0");
  EXPECT_EQ(Texto("select count(*) from itecup"), "0");
}

TEST_F(CupomFiscal, CpfCanceladoNaoImprimeNada) {
  Gravada();
  DialogosRoteiro dialogos;
  dialogos.EsperarValor("CPF", 2);
  EXPECT_FALSE(EmitirCupomFiscal(1, "", 0, 0, 0, 0, 30, 0, 0));
  EXPECT_TRUE(ImpressoraGravadaCupom::comandos.isEmpty());
  EXPECT_EQ(Texto("select count(*) from cupom"), "0");
}

TEST_F(CupomFiscal, RecusasDoNumeroDeSerie) {
  const struct {
    int resultado;
    const char* titulo;   // nullptr: no message
  } casos[] = {
      {-5, "Erro ao abrir a porta de comunicação da impressora."},
      {0, "Erro ao acessar Número de Série da Impressora."},
      {-27, "Status da impressora diferente de 6,0,0 (ACK, ST1 e ST2)."},
      // Worded as the cash register words it.
      {-4, "Arquivo de configuração da impressora fiscal não encontrado."},
      {-99, nullptr},
  };
  Gravada();
  for (const auto& c : casos) {
    ImpressoraGravadaCupom::comandos.clear();
    ImpressoraGravadaCupom::respostaSerie = c.resultado;
    DialogosRoteiro dialogos;
    dialogos.EsperarValor("CPF", 1, "1");
    if (c.titulo) dialogos.EsperarMensagem(c.titulo, 1);
    EXPECT_FALSE(EmitirCupomFiscal(1, "", 0, 0, 0, 0, 30, 0, 0));
    if (c.titulo) EXPECT_EQ(dialogos.Pedidos().back().texto, "Erro: " + QString::number(c.resultado));
    EXPECT_EQ(ImpressoraGravadaCupom::comandos, QStringList{"NumeroSerie"});
  }
}

TEST_F(CupomFiscal, ReducaoZPendenteAntesDoCupom) {
  Memoria("DataMovimento", "090626");
  Memoria("UltimaReducao", "080626");
  DialogosRoteiro dialogos;
  dialogos.EsperarValor("CPF", 1, "1");
  dialogos.EsperarMensagem("Redução Z pendente", 1);
  EXPECT_TRUE(EmitirCupomFiscal(1, "", 0, 0, 0, 0, 30, 0, 0));
  const QByteArray diario = Diario();
  EXPECT_TRUE(diario.startsWith("=== REDUCAO Z - 10/06/2026 09:00:00 ===\n=== CUPOM FISCAL 000001")) << diario.toStdString();
}

TEST_F(CupomFiscal, DecisoesDaReducaoZ) {
  const struct {
    const char* nome;
    bool doCupom;
    const char* movimento;
    const char* ultima;
    const char* dataReducao;
    const char* titulo;   // nullptr: no message
    const char* texto;
    bool emite;
  } casos[] = {
      {"pendente pelo menu", false, "090626", "080626", "080626", nullptr, nullptr, true},
      {"já emitida hoje pelo menu", false, "100626", "100626", "100626", "Não deve emitir Redução Z",
       "Redução Z já foi emitida neste dia", false},
      {"nada pendente pelo menu", false, "100626", "090626", "090626", nullptr, nullptr, false},
      {"sem datas pelo menu", false, "000000", "000000", "000000", nullptr, nullptr, false},
      {"bloqueada pelo cupom", true, "000000", "100626", "100626",
       "Redução Z emitida na impressora fiscal dia: 10/06/2026 às 07:15:00 horas",
       " ECF ficará bloqueado até às(23:59h)", false},
      {"bloqueada sem datas pelo cupom", true, "000000", "000000", "100626",
       "Redução Z emitida na impressora fiscal dia: 10/06/2026 às 07:15:00 horas",
       " ECF ficará bloqueado até as (23:59h)", false},
      {"já emitida hoje pelo cupom", true, "100626", "100626", "100626", nullptr, nullptr, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    QFile::remove(ResolverCaminho(ImpressoraFiscalSimulada::ArquivoDiario("COM1")));
    Memoria("DataMovimento", c.movimento);
    Memoria("UltimaReducao", c.ultima);
    Memoria("DataReducao", c.dataReducao);
    Memoria("HoraReducao", "071500");
    DialogosRoteiro dialogos;
    if (c.titulo) dialogos.EsperarMensagem(c.titulo, 1);
    EmitirReducaoZ(c.doCupom);
    if (c.titulo) EXPECT_EQ(dialogos.Pedidos().back().texto, QString::fromUtf8(c.texto));
    EXPECT_EQ(Diario().contains("REDUCAO Z"), c.emite);
  }
}

TEST_F(CupomFiscal, ImpressoraBloqueadaRecusaOCupom) {
  Memoria("DataMovimento", "000000");
  Memoria("UltimaReducao", "100626");
  Memoria("DataReducao", "100626");
  Memoria("HoraReducao", "071500");
  Memoria("MovimentoFechado", "100626");
  DialogosRoteiro dialogos;
  dialogos.EsperarValor("CPF", 1, "1");
  dialogos.EsperarMensagem(" ECF ficará bloqueado até às(23:59h)", 1);
  dialogos.EsperarMensagem("Não foi possível abrir cupom, a impressora não aceitou o comando", 1);
  EXPECT_FALSE(EmitirCupomFiscal(1, "", 0, 0, 0, 0, 30, 0, 0));
  EXPECT_TRUE(Diario().isEmpty());
  EXPECT_EQ(Texto("select count(*) from cupom"), "0");
}
}  // namespace

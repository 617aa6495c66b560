// test-label: db
// The header of a new sale on the shipped schema: written locally with the
// dictionary's defaults, or asked of the database manager (a fake peer
// living in the program's sleep), and the server's date.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "business/gbd.h"
#include "business/quadro.h"
#include "business/tests/banco_vendas.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "sales/order/cabecalho_venda.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

QByteArray LerArquivoCabecalho(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CabecalhoVendaBanco : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    pgAnterior = Pg;
    Pg.gCodUsuario = "4";
    Pg.gNomeComputador = "ESTACAO1";
    QDir(pasta->Caminho()).mkpath("Db");
    agora = QDateTime(QDate(2025, 3, 10), QTime(9, 15, 30));
    Relogio::DefinirAgora([this] { return agora; });
    Relogio::DefinirDormir([this](int ms) {
      agora = agora.addMSecs(ms);
      if (peer) peer();
    });
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    Relogio::DefinirDormir({});
    UsarGBD = false;
    Pg = pgAnterior;
    BancoVendas::TearDown();
  }
  static CabecalhoVenda Novo() {
    CabecalhoVenda c;
    c.Dat = "10/03/2025";
    c.Rom = "R7";
    c.OrdEnt = "02";
    c.CodVen = "3";
    c.CodCli = "12";
    c.CodCat = "1";
    c.DatPreFat = "  /  /    ";
    c.CodGui = "5";
    c.NumFicGui = "F-9";
    c.CodForPag = "2";
    c.CodTipMar = "6";
    return c;
  }
  // The manager: once the request is complete it writes the row itself (as
  // the real one does) and answers with its code, or with an error.
  void Gerenciador(const QByteArray& resposta, int codigoGravado) {
    peer = [this, resposta, codigoGravado] {
      const QByteArray req = LerArquivoCabecalho(pasta->Arquivo("Db/ESTACAO1.req"));
      if (req.isEmpty() || req[0] != 'f' || QFile::exists(pasta->Arquivo("Db/ESTACAO1.res"))) return;
      pedido = req;
      if (codigoGravado > 0) conexao->ExecSQL(QString("insert into pedsai (cod) values (%1)").arg(codigoGravado));
      QFile f(pasta->Arquivo("Db/ESTACAO1.res"));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(resposta);
    };
  }

  tPg pgAnterior;
  QDateTime agora;
  std::function<void()> peer;
  QByteArray pedido;
  DialogosRoteiro dialogos;
};

TEST_F(CabecalhoVendaBanco, LocalGravaOsCamposEOsPadroes) {
  GravarValorIni("\\ini\\tabelas.ini", "PedSai.ValorDefault", "Obs", "Venda de balcao");
  GravarValorIni("\\ini\\tabelas.ini", "PedSai.ValorDefault", "VenCon", "0");
  QString proximo;
  CabecalhoVenda c = Novo();
  c.CodTra = "8";
  c.SitFre = "1";
  const std::optional<int> cod = GravarCabecalhoVenda(c, proximo, false);
  ASSERT_TRUE(cod) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(proximo, QString::number(*cod));
  EXPECT_EQ(Texto(QString("select dat || ' ' || hor || ' ' || trim(rom) || ' ' || trim(ordent) || ' ' || codven || "
                          "' ' || codcli || ' ' || codcat || ' ' || bai || notfisimp || conrec || codcom || ' ' || "
                          "coalesce(datprefat::text, '-') || ' ' || trim(codcfo) || ' ' || coddig || ' ' || codgui || "
                          "' ' || trim(numficgui) || ' ' || codforpag || ' ' || codtipmar from pedsai where cod = %1")
                      .arg(*cod)),
            "2025-03-10 09:15:30 R7 02 3 12 1 0000 - 1 4 5 F-9 2 6");
  // The defaults come after the fields and win over them.
  EXPECT_EQ(Texto(QString("select obs || ' ' || vencon from pedsai where cod = %1").arg(*cod)), "Venda de balcao 0");
  EXPECT_EQ(Texto(QString("select codtra || ' ' || sitfre from trapedsa where codpedsai = %1").arg(*cod)), "8 1");
}

TEST_F(CabecalhoVendaBanco, SemTransportadoraNaoGravaTransporte) {
  QString proximo;
  CabecalhoVenda c = Novo();
  c.CodCFO = "5102";
  const std::optional<int> cod = GravarCabecalhoVenda(c, proximo, false);
  ASSERT_TRUE(cod);
  EXPECT_EQ(Texto(QString("select trim(codcfo) from pedsai where cod = %1").arg(*cod)), "5102");
  EXPECT_EQ(Contar("select count(*) from trapedsa"), 0);
}

// The delivery address comes from the customer: its delivery address when
// filled, else its main one; the city as name-state.
TEST_F(CabecalhoVendaBanco, EnderecoDeEntregaDoCliente) {
  conexao->ExecSQL("alter table pedsai add column if not exists endent character(60), add column if not exists baient "
                   "character(30), add column if not exists cepent character(9), add column if not exists cident character(40)");
  conexao->ExecSQL("alter table cliente add column if not exists endent character(60), add column if not exists baient "
                   "character(30), add column if not exists cepent character(9), add column if not exists codcident integer");
  conexao->ExecSQL("insert into cidade (cod, cid, uf) values (901, 'Recife', 'PE'), (902, 'Natal', 'RN')");
  conexao->ExecSQL("insert into cliente (cod, raz, rua, bai, cep, codcid, endent, baient, cepent, codcident) values "
                   "(12, 'Ana', 'Rua A, 1', 'Centro', '50000-000', 901, 'Rua da Obra, 9', 'Praia', '59000-000', 902), "
                   "(13, 'Bia', 'Rua B, 2', 'Boa Vista', '50100-000', 901, '', null, null, null)");
  const struct {
    const char* cliente;
    const char* endereco;
  } casos[] = {{"12", "Rua da Obra, 9|Praia|59000-000|Natal-RN"}, {"13", "Rua B, 2|Boa Vista|50100-000|Recife-PE"}};
  for (const auto& caso : casos) {
    QString proximo;
    CabecalhoVenda c = Novo();
    c.CodCli = caso.cliente;
    const std::optional<int> cod = GravarCabecalhoVenda(c, proximo, false);
    ASSERT_TRUE(cod) << UltimaMensagemErro.toStdString();
    EXPECT_EQ(Texto(QString("select trim(endent) || '|' || trim(baient) || '|' || trim(cepent) || '|' || trim(cident) "
                            "from pedsai where cod = %1")
                        .arg(*cod)),
              caso.endereco)
        << caso.cliente;
  }
}

// In a workshop the plate brings the vehicle of the customer's last sale
// with it; another customer's vehicle stays where it is.
TEST_F(CabecalhoVendaBanco, VeiculoDaUltimaVendaDaPlacaDoMesmoCliente) {
  conexao->ExecSQL("alter table pedsai add column if not exists plavei character(8), add column if not exists marvei "
                   "character(20), add column if not exists kmvei integer");
  conexao->ExecSQL("insert into pedsai (cod, codcli, plavei, marvei, kmvei) values (50, 12, 'ABC-1234', 'Fiat', 900), "
                   "(51, 12, 'ABC-1234', 'Fiat Uno', 1500), (52, 14, 'XYZ-9876', 'Ford', 300)");
  const struct {
    const char* placa;
    bool mecanica;
    const char* veiculo;
  } casos[] = {{"ABC-1234", true, "ABC-1234 Fiat Uno 1500"},
               {"XYZ-9876", true, "XYZ-9876 - -"},
               {"ABC-1234", false, "- - -"}};
  for (const auto& caso : casos) {
    QString proximo;
    CabecalhoVenda c = Novo();
    c.PlaVei = caso.placa;
    const std::optional<int> cod = GravarCabecalhoVenda(c, proximo, caso.mecanica);
    ASSERT_TRUE(cod) << UltimaMensagemErro.toStdString();
    EXPECT_EQ(Texto(QString("select coalesce(plavei, '-') || ' ' || coalesce(trim(marvei), '-') || ' ' || "
                            "coalesce(kmvei::text, '-') from pedsai where cod = %1")
                        .arg(*cod)),
              caso.veiculo)
        << caso.placa << " " << caso.mecanica;
  }
}

TEST_F(CabecalhoVendaBanco, GerenciadorRecebeOPedidoEDevolveOCodigo) {
  UsarGBD = true;
  GravarValorIni("\\ini\\tabelas.ini", "PedSai.ValorDefault", "Obs", "nao vai no pedido");
  Gerenciador("f\r\n41\r\n", 41);
  QString proximo = "5";
  const std::optional<int> cod = GravarCabecalhoVenda(Novo(), proximo, false);
  ASSERT_TRUE(cod) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(*cod, 41);
  EXPECT_EQ(proximo, "41");
  const QByteArray esperado =
      "f AlterarRegistro\r\n[Parametros]\r\nSepMilhar=.\r\nSepDecimal=,\r\nTabela=PedSai\r\nVlrChavePrimaria=6\r\n"
      "Campos=Dat\x0eHor\x0erom\x0eOrdEnt\x0e"
      "CodVen\x0e"
      "CodCli\x0e"
      "CodCat\x0e"
      "Bai\x0eNotFisImp\x0e"
      "ConRec\x0e"
      "CodCom\x0eVenCon\x0e"
      "DatPreFat\x0e"
      "CodCFO\x0e"
      "CodDig\x0e"
      "CodGui\x0eNumFicGui\x0e"
      "CodForPag\x0e"
      "CodTipMar\r\n"
      "Valores=10/03/2025\x0e"
      "09:15:30\x0eR7\x0e"
      "02\x0e"
      "3\x0e"
      "12\x0e"
      "1\x0e"
      "0\x0e"
      "0\x0e"
      "0\x0e"
      "0\x0e"
      "1\x0e  /  /    \x0e"
      "1\x0e"
      "4\x0e"
      "5\x0e"
      "F-9\x0e"
      "2\x0e"
      "6\r\nInserir=1\r\n";
  EXPECT_EQ(pedido, esperado);
  // The next request carries the last new code plus one.
  Gerenciador("f\r\n42\r\n", 42);
  ASSERT_TRUE(GravarCabecalhoVenda(Novo(), proximo, false));
  EXPECT_TRUE(pedido.contains("VlrChavePrimaria=42\r\n"));
  EXPECT_EQ(proximo, "42");
}

TEST_F(CabecalhoVendaBanco, GerenciadorRecusaNaoDeixaCabecalho) {
  UsarGBD = true;
  Gerenciador("e\r\nCliente bloqueado no servidor\r\n", 0);
  dialogos.EsperarMensagem("Cliente bloqueado no servidor", 1);
  QString proximo = "5";
  EXPECT_FALSE(GravarCabecalhoVenda(Novo(), proximo, false));
  EXPECT_EQ(proximo, "5");
  EXPECT_EQ(Contar("select count(*) from pedsai"), 0);
  // A code the manager gives that no sale has counts as a failure too.
  Gerenciador("f\r\n77\r\n", 0);
  EXPECT_FALSE(GravarCabecalhoVenda(Novo(), proximo, false));
  EXPECT_EQ(UltimaMensagemErro, "Venda não encontrada: 77");
}

TEST_F(CabecalhoVendaBanco, DataDoServidor) {
  EXPECT_EQ(RetornaData(), "10/03/2025");
  UsarGBD = true;
  Gerenciador("f\r\n28/02/2025\r\n", 0);
  EXPECT_EQ(RetornaData(), "28/02/2025");
  EXPECT_TRUE(pedido.startsWith("f RetornaDataSistema\r\n"));
  EXPECT_FALSE(QFile::exists(pasta->Arquivo("Db/ESTACAO1.res")));
  Gerenciador("e\r\nsem banco\r\n", 0);
  dialogos.EsperarMensagem("Erro ao buscar data do servidor", 1);
  EXPECT_EQ(RetornaData(), "");
}

}  // namespace

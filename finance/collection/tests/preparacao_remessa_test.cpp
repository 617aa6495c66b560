// test-label: db
// The remittance preparation on the shipped schema: which instalments it
// reads, the slips it joins, the numbers it gives and the refusals.
#include <gtest/gtest.h>

#include <QDate>
#include <chrono>
#include <map>
#include <thread>

#include "finance/collection/cnab/arquivo_remessa.h"
#include "finance/collection/cnab/escritores_remessa.h"
#include "finance/collection/descricao_contrato.h"
#include "finance/collection/preparacao_remessa.h"
#include "foundation/db/conexao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/outra_estacao.h"

namespace {

class PreparacaoRemessaTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    modulos = std::make_unique<ModulosTeste>();
    (*modulos)->Financeiro = true;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 5), QTime(10, 0)); });
    // Account 3 of bank 1, wallets 17 and 11; account 4 of bank 237 and its
    // correspondent account 5; two customers, one without a CEP.
    Preparar(
        "insert into cidade (cod, cid, uf) values (1, 'Curitiba', 'PR');"
        "insert into cc (cod, codban, age, cc) values (3, 1, '1234', '98765'), (4, 237, '55', '777'),"
        " (5, 237, '55', '888');"
        "update cc set codcccor = 5 where cod = 4;"
        "insert into carcobcc (codcc, car, pronumbol, diabai) values (3, '17', '00000000100', 20),"
        " (3, '11', '00000000500', null), (4, '09', '00000001000', null), (5, '19', '00000009000', null);"
        "insert into cliente (cod, cgc, raz, fan, rua, bai, codcid, cep) values"
        " (10, '123.456.789-09', 'José da Silva', 'Zé', 'Rua A, 1', 'Centro', 1, '80010-000'),"
        " (20, '12.345.678/0001-95', 'Loja B', 'Bê', 'Rua B, 2', 'Batel', 1, null);"
        "insert into receber (cod, codcli, datemi, doc) values (1, 10, '2026-03-01', 'D1'),"
        " (2, 20, '2026-03-01', 'D2');"
        "insert into parrec (cod, codrec, numpar, vlrpag, datven, pag) values"
        " (101, 1, '1', 100, '2026-04-10', 0), (102, 1, '2', 150, '2026-05-10', null),"
        " (103, 1, '3', 200, '2026-06-10', 1), (201, 2, '1', 300, '2026-04-15', 0),"
        " (202, 2, '2', 310, '2026-05-15', 0);"
        "insert into dadcobrec (codparrec, car) values (101, '17'), (102, '17'), (201, '17'), (202, '17')");
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    modulos.reset();
    BancoTeste::TearDown();
  }
  void Preparar(const QString& sql) {
    for (const QString& s : sql.split(u';', Qt::SkipEmptyParts))
      if (!s.trimmed().isEmpty()) conexao->ExecSQL(s);
  }
  // Customer 10's receivable 1 is the rent of contract 7 on property 5.
  void PrepararAluguel() {
    Preparar("insert into cidade (cod, cid, uf) values (2, 'Londrina', 'PR');"
             "insert into imovel (cod, rua, com, cep, codcid, desimo) values (5, 'Av. Sete, 700', 'Apto 12', "
             "'86020000', 2, 'Edifício Sol');"
             "insert into contrato (cod, codimo) values (7, 5);"
             "update receber set codmov = 7, tipcodmov = 102 where cod = 1");
  }
  PedidoPreparacaoRemessa Pedido(const QString& codigos, const QString& car = QStringLiteral("17")) {
    PedidoPreparacaoRemessa p;
    p.CodParRec = codigos;
    p.CodCc = QStringLiteral("3");
    p.CodBan = QStringLiteral("1");
    p.Car = car;
    p.Var = QStringLiteral("019");
    return p;
  }
  QString Numeros() {
    return Texto("select string_agg(cod || ':' || coalesce(trim(numblo), '-'), ' ' order by cod) from parrec");
  }
  static QString Resumo(const PreparacaoRemessa& p) {
    QStringList l;
    for (const auto& t : p.Titulos) {
      QStringList cods;
      for (auto c : t.Parcelas) cods << QString::number(c);
      l << cods.join(QLatin1Char('+')) + QLatin1Char('=') + t.VlrPag.TextoSimples() + QLatin1Char('@') +
               t.DatVen.toString(QStringLiteral("dd/MM")) + QLatin1Char('#') + t.NumBlo;
    }
    return l.join(QLatin1Char(' '));
  }
  std::unique_ptr<ModulosTeste> modulos;
};

TEST_F(PreparacaoRemessaTeste, ListasComBarraOuVirgulaLeemSoAsAbertas) {
  PreparacaoRemessa a, b;
  ASSERT_TRUE(PreparaRemessa(Pedido("101|102|103|"), a));
  conexao->ExecSQL("update parrec set numblo = null");
  conexao->ExecSQL("update carcobcc set pronumbol = '00000000100' where car = '17'");
  ASSERT_TRUE(PreparaRemessa(Pedido("101,102,103"), b));
  EXPECT_EQ(Resumo(a), Resumo(b));
  // 103 is received: left out; 102 has an empty Pag: open.
  EXPECT_EQ(Resumo(a), "101=100@10/04#00000000100 102=150@10/05#00000000101");
  EXPECT_EQ(a.CodParRec, "101,102,103");
  EXPECT_EQ(a.Titulos.front().Cgc, "12345678909");
  EXPECT_EQ(a.Titulos.front().Pes, 1);
  EXPECT_EQ(a.Titulos.front().Cid, "Curitiba");
}

TEST_F(PreparacaoRemessaTeste, CodigosQueNaoSaoNumerosSaoRecusados) {
  DialogosRoteiro d;
  d.EsperarMensagem("Erro ao gerar remessa", 1);
  PreparacaoRemessa p;
  EXPECT_FALSE(PreparaRemessa(Pedido("101) or 1=1"), p));
  d.EsperarMensagem("Nenhuma parcela informada", 1);
  EXPECT_FALSE(PreparaRemessa(Pedido("|"), p));
  EXPECT_EQ(Numeros(), "101:- 102:- 103:- 201:- 202:-");
}

TEST_F(PreparacaoRemessaTeste, MesmoNumeroJuntaOuRecusa) {
  Preparar("update parrec set numblo = '777', datven = '2026-04-10' where cod in (101, 102)");
  PreparacaoRemessa p;
  ASSERT_TRUE(PreparaRemessa(Pedido("101|102|"), p));
  EXPECT_EQ(Resumo(p), "101+102=250@10/04#777");
  Preparar("update parrec set datven = '2026-04-11' where cod = 102");
  DialogosRoteiro d;
  d.EsperarMensagem("Mesmo número de boleto", 1);
  EXPECT_FALSE(PreparaRemessa(Pedido("101|102|"), p));
}

TEST_F(PreparacaoRemessaTeste, ProrrogadaUsaDataEValorDoBoleto) {
  Preparar("update parrec set datpro = '2026-04-30', valblopro = 104.5 where cod = 101");
  PreparacaoRemessa p;
  ASSERT_TRUE(PreparaRemessa(Pedido("101|"), p));
  EXPECT_EQ(Resumo(p), "101=104.5@30/04#00000000100");
}

TEST_F(PreparacaoRemessaTeste, Carteira11DoBanco1NaoNumera) {
  Preparar("update dadcobrec set car = '11'; update parrec set numblo = '55' where cod = 102");
  PreparacaoRemessa p;
  ASSERT_TRUE(PreparaRemessa(Pedido("101|102|", "11"), p));
  EXPECT_EQ(Numeros(), "101:- 102:55 103:- 201:- 202:-");
  EXPECT_EQ(Texto("select trim(pronumbol) from carcobcc where codcc = 3 and car = '11'"), "00000000500");
  // Wallet 17 numbers the one without a number and keeps the other's.
  Preparar("update dadcobrec set car = '17'");
  ASSERT_TRUE(PreparaRemessa(Pedido("101|102|"), p));
  EXPECT_EQ(Numeros(), "101:00000000100 102:55 103:- 201:- 202:-");
  EXPECT_EQ(Texto("select trim(pronumbol) from carcobcc where codcc = 3 and car = '17'"), "00000000101");
}

TEST_F(PreparacaoRemessaTeste, ContaCorrespondenteNumeraPelaOutraConta) {
  Preparar("update dadcobrec set car = null where codparrec = 101");
  auto pedido = Pedido("101|");
  pedido.CodCc = "4";
  pedido.CodCcCor = "5";
  pedido.CodBan = "237";
  pedido.Car = "09";
  PreparacaoRemessa p;
  ASSERT_TRUE(PreparaRemessa(pedido, p));
  EXPECT_EQ(Resumo(p), "101=100@10/04#00000009000");
  EXPECT_EQ(p.Titulos.front().Car, "09");
  EXPECT_EQ(Texto("select trim(pronumbol) from carcobcc where codcc = 5"), "00000009001");
  EXPECT_EQ(Texto("select trim(pronumbol) from carcobcc where codcc = 4"), "00000001000");
}

TEST_F(PreparacaoRemessaTeste, ClienteIncompletoListadoUmaVezENumerosDados) {
  DialogosRoteiro d;
  d.EsperarMensagem("Erro ao gerar remessa", 1);
  PreparacaoRemessa p;
  EXPECT_FALSE(PreparaRemessa(Pedido("201|202|101|"), p));
  ASSERT_EQ(d.Pedidos().size(), 1u);
  EXPECT_EQ(d.Pedidos()[0].texto.count("20 Bê"), 1);
  EXPECT_FALSE(d.Pedidos()[0].texto.contains("Zé"));
  EXPECT_EQ(p.Titulos.size(), 3u);
  EXPECT_EQ(Numeros(), "101:00000000100 102:- 103:- 201:00000000101 202:00000000102");
}

TEST_F(PreparacaoRemessaTeste, CarteiraDiferenteDaDoFormularioPara) {
  Preparar("update dadcobrec set car = '18' where codparrec = 102; insert into carcobcc (codcc, car, pronumbol)"
           " values (3, '18', '1')");
  DialogosRoteiro d;
  d.EsperarMensagem("com carteira(18) diferente da carteira(17)", 1);
  PreparacaoRemessa p;
  EXPECT_FALSE(PreparaRemessa(Pedido("101|102|"), p));
  EXPECT_EQ(d.Pedidos().at(0).figura, 1);
}

TEST_F(PreparacaoRemessaTeste, NotaFiscalViraDocumento) {
  (*modulos)->NotaFiscal = true;
  Preparar("update receber set codped = 900 where cod = 1; insert into notfis (cod, c) values (4567, 77);"
           "insert into notfismov (codtipmov, codmov, cnotfis) values (2, 900, 77)");
  PreparacaoRemessa p;
  ASSERT_TRUE(PreparaRemessa(Pedido("101|"), p));
  EXPECT_EQ(p.Titulos.front().Doc, "4567");
  (*modulos)->NotaFiscal = false;
  ASSERT_TRUE(PreparaRemessa(Pedido("101|"), p));
  EXPECT_EQ(p.Titulos.front().Doc, "D1");
}

TEST_F(PreparacaoRemessaTeste, OrdemPorCarteiraClienteEVencimento) {
  Preparar("update cliente set cep = '80000000' where cod = 20; update dadcobrec set car = null where "
           "codparrec = 201");
  PreparacaoRemessa p;
  ASSERT_TRUE(PreparaRemessa(Pedido("202|201|102|101|"), p));
  QStringList ordem;
  for (const auto& t : p.Titulos) ordem << QString::number(t.CodParRec) + QLatin1Char(':') + t.Car;
  EXPECT_EQ(ordem.join(' '), "101:17 102:17 201:17 202:17");
}

// The instalment as stored over the receivable's total: the leading
// entries for an entry, else the last plan instalment, looked for further
// back when the last plain number is small beside the row count.
TEST_F(PreparacaoRemessaTeste, TextoDaParcelaDoContrato) {
  PrepararAluguel();
  Preparar("insert into receber (cod, codcli, datemi, codmov) values (5, 10, '2026-03-01', 7),"
           " (6, 10, '2026-03-01', 7), (7, 10, '2026-03-01', 7);"
           // entries, a 60-instalment plan and balloons
           "insert into parrec (cod, codrec, numpar) select 500 + g, 5, 'E0' || g from generate_series(1, 3) g;"
           "insert into parrec (cod, codrec, numpar) select 600 + g, 5, lpad(g::text, 2, '0')"
           " from generate_series(1, 60) g;"
           "insert into parrec (cod, codrec, numpar) select 700 + g, 5, 'B0' || g from generate_series(1, 5) g;"
           // ten instalments and an added one numbered 2 after them
           "insert into parrec (cod, codrec, numpar) select 800 + g, 6, g::text from generate_series(1, 10) g;"
           "insert into parrec (cod, codrec, numpar) values (811, 6, '2');"
           // no plain instalment: the first row counts
           "insert into parrec (cod, codrec, numpar) values (901, 7, 'X1'), (902, 7, 'X2')");
  const struct {
    long long codrec;
    const char* numpar;
    const char* fim;
  } casos[] = {
      {5, "E02", "PAR E02/3"}, {5, "05", "PAR 05/60"}, {5, "B03", "PAR B03/60"},
      {6, "3", "PAR 3/10"},    {6, "2", "PAR 2/10"},   {7, "X2", "PAR X2/X1"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(RetornaDescricaoParcelaContrato(c.codrec, QString::fromLatin1(c.numpar), 7),
              QStringLiteral("Edifício Sol  CTR. 7 ") + QLatin1String(c.fim))
        << c.codrec << " " << c.numpar;
}

TEST_F(PreparacaoRemessaTeste, AluguelTemEnderecoDoImovelETextoDoContrato) {
  (*modulos)->Imobiliaria = true;
  PrepararAluguel();
  Preparar("insert into parrec (cod, codrec, numpar, vlrpag, datven, pag, numparadi) values"
           " (104, 1, '4', 10, '2026-07-10', 1, null), (105, 1, 'E1', 10, '2026-02-10', 1, null),"
           " (106, 1, 'E2', 10, '2026-02-20', 1, null), (107, 1, '9a', 10, '2026-02-20', 1, 3)");
  PreparacaoRemessa p;
  ASSERT_TRUE(PreparaRemessa(Pedido("101|"), p));
  const TituloRemessa& t = p.Titulos.at(0);
  EXPECT_EQ(t.Rua, "Av. Sete, 700");
  EXPECT_EQ(t.Bai, "Apto 12");
  EXPECT_EQ(t.Cep, "86020000");
  EXPECT_EQ(t.Cid, "Londrina");
  EXPECT_EQ(t.DesImo, "Edifício Sol");
  EXPECT_EQ(t.InsDadCon, "Edifício Sol  CTR. 7 PAR 1/4");
  // A rented property without its complement is incomplete data.
  Preparar("update imovel set com = null");
  DialogosRoteiro d;
  d.EsperarMensagem("Erro ao gerar remessa", 1);
  EXPECT_FALSE(PreparaRemessa(Pedido("101|"), p));
}

TEST_F(PreparacaoRemessaTeste, ParcelaDoGrupoDeEntradaOuDasOutrasParaO341) {
  (*modulos)->Loteamento = true;
  PrepararAluguel();
  Preparar("insert into parrec (cod, codrec, numpar, vlrpag, datven, pag) values"
           " (104, 1, '4', 10, '2026-07-10', 1), (111, 1, 'E1', 10, '2026-02-10', 1),"
           " (112, 1, 'E2', 10, '2026-02-20', 1), (113, 1, ' E3', 10, '2026-03-01', 0);"
           "insert into dadcobrec (codparrec, car) values (113, '17');"
           "update cliente set cep = '80420000' where cod = 20");
  PreparacaoRemessa p;
  ASSERT_TRUE(PreparaRemessa(Pedido("101|113|201|"), p));
  std::map<long long, int> grupos;
  for (const TituloRemessa& t : p.Titulos) grupos[t.CodParRec] = t.ParcelasGrupo;
  // 101 counts the four plain instalments of its receivable, received ones
  // included; E3 the three down payments; 201 the two of its own receivable.
  EXPECT_EQ(grupos, (std::map<long long, int>{{101, 4}, {113, 3}, {201, 2}}));
  RemessaContexto c;
  c.Car = QStringLiteral("17");
  c.ModuloImobiliario = true;
  c.Agora = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
  ArquivoRemessa a(400);
  std::vector<TituloRemessa> e3;
  for (const TituloRemessa& t : p.Titulos)
    if (t.CodParRec == 113) e3.push_back(t);
  GerarRemessa341_400(c, e3, a);
  EXPECT_EQ(a.Bytes().mid(400 + 2 + 351, 30), QByteArray("PAR:E3/3 EDIFICIO SOL").leftJustified(30));
}

TEST_F(PreparacaoRemessaTeste, ImoveisEContratosLidosDeUmaVezParaTodosOsTitulos) {
  (*modulos)->Imobiliaria = true;
  (*modulos)->NotaFiscal = true;
  // Twenty rented properties, each with its contract, receivable (two
  // instalments, the first open and already numbered) and invoice.
  Preparar("insert into imovel (cod, rua, com, cep, codcid, desimo) select g, 'Rua ' || g, 'Casa', '80000000', 1,"
           " 'Imóvel ' || g from generate_series(1, 20) g;"
           "insert into contrato (cod, codimo) select 100 + g, g from generate_series(1, 20) g;"
           "insert into receber (cod, codcli, datemi, doc, codmov, tipcodmov, codped) select 1000 + g, 10,"
           " '2026-03-01', 'R' || g, 100 + g, 102, 5000 + g from generate_series(1, 20) g;"
           "insert into parrec (cod, codrec, numpar, vlrpag, datven, pag, numblo) select 1000 + g, 1000 + g, '1',"
           " 10 + g, '2026-04-10', 0, 'N' || g from generate_series(1, 20) g;"
           "insert into parrec (cod, codrec, numpar, vlrpag, datven, pag) select 2000 + g, 1000 + g, '2', 10,"
           " '2026-05-10', 1 from generate_series(1, 20) g;"
           "insert into dadcobrec (codparrec, car) select 1000 + g, '11' from generate_series(1, 20) g;"
           "insert into notfis (cod, c) select 7000 + g, 700 + g from generate_series(1, 20) g;"
           "insert into notfismov (codtipmov, codmov, cnotfis) select 2, 5000 + g, 700 + g"
           " from generate_series(1, 20) g");
  const auto comandos = [&](int quantos, PreparacaoRemessa& p) {
    QString codigos;
    for (int k = 1; k <= quantos; ++k) codigos += QString::number(1000 + k) + QLatin1Char('|');
    const long long antes = conexao->ComandosEnviados();
    EXPECT_TRUE(PreparaRemessa(Pedido(codigos, "11"), p));
    return conexao->ComandosEnviados() - antes;
  };
  PreparacaoRemessa um, vinte;
  EXPECT_EQ(comandos(1, um), comandos(20, vinte));
  ASSERT_EQ(um.Titulos.size(), 1u);
  ASSERT_EQ(vinte.Titulos.size(), 20u);
  EXPECT_EQ(um.Titulos[0].InsDadCon, "Imóvel 1  CTR. 101 PAR 1/2");
  for (int k = 0; k < 20; ++k) {
    const TituloRemessa& t = vinte.Titulos[k];
    const QString n = QString::number(k + 1);
    EXPECT_EQ(t.CodParRec, 1001 + k);
    EXPECT_EQ(t.InsDadCon, "Imóvel " + n + "  CTR. " + QString::number(101 + k) + " PAR 1/2");
    EXPECT_EQ(t.DesImo, "Imóvel " + n);
    EXPECT_EQ(t.ParcelasGrupo, 2);
    EXPECT_EQ(t.Rua, "Rua " + n);
    EXPECT_EQ(t.Doc, QString::number(7001 + k));
    EXPECT_EQ(t.NumBlo, "N" + n);
  }
}

TEST_F(PreparacaoRemessaTeste, DuasEstacoesPreparandoAoMesmoTempoTemNumerosDistintos) {
  // The other workstation holds the wallet while it numbers its own
  // instalment with the wallet's next number.
  auto outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("select pronumbol from carcobcc where codcc = 3 and car = '17' for update");
  std::thread vizinha([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    outra->ExecSQL("update parrec set numblo = '00000000100' where cod = 201");
    outra->ExecSQL("update carcobcc set pronumbol = '00000000101' where codcc = 3 and car = '17'");
    outra->Commit();
  });
  PreparacaoRemessa p;
  const bool ok = PreparaRemessa(Pedido("101|102|"), p);
  vizinha.join();
  EXPECT_TRUE(ok);
  EXPECT_EQ(Resumo(p), "101=100@10/04#00000000101 102=150@10/05#00000000102");
  EXPECT_EQ(Numeros(), "101:00000000101 102:00000000102 103:- 201:00000000100 202:-");
  EXPECT_EQ(Texto("select trim(pronumbol) from carcobcc where codcc = 3 and car = '17'"), "00000000103");
}

// Another workstation prints the slip of instalment 101 (taking the
// wallet's next number) after this preparation read the instalments: the
// remittance sends the number that slip carries and numbers only 102.
TEST_F(PreparacaoRemessaTeste, ParcelaNumeradaNaOutraEstacaoVaiComONumeroDela) {
  auto outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("update parrec set numblo = '00000000100' where cod = 101");
  outra->ExecSQL("update carcobcc set pronumbol = '00000000101' where codcc = 3 and car = '17'");
  PreparacaoRemessa p;
  bool ok = false;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"),
                                     [&] { ok = PreparaRemessa(Pedido("101|102|"), p); }));
  EXPECT_TRUE(ok);
  EXPECT_EQ(Resumo(p), "101=100@10/04#00000000100 102=150@10/05#00000000101");
  EXPECT_EQ(Numeros(), "101:00000000100 102:00000000101 103:- 201:- 202:-");
  EXPECT_EQ(Texto("select trim(pronumbol) from carcobcc where codcc = 3 and car = '17'"), "00000000102");
}

TEST_F(PreparacaoRemessaTeste, ImobiliariaLeEnderecoEventosERepasse) {
  (*modulos)->Imobiliaria = true;
  PrepararAluguel();
  Preparar("update dadcobrec set car = null where codparrec = 101;"
           "insert into evefin (cod, eve) values (10, 'Aluguel'), (104, 'IPTU'), (12, 'Multa');"
           "insert into movevefin (codmov, codevefin, tipmov, valeve) values (101, 104, 5, 85.5),"
           " (101, 10, 5, 1500), (102, 10, 5, 999), (101, 12, 6, 7);"
           "insert into pagar (cod, codmov) values (40, 7), (41, 7);"
           "insert into parpag (cod, codpag, numpar) values (400, 40, '1'), (401, 40, '2'), (410, 41, '1');"
           "insert into movevefin (codmov, codevefin, tipmov, valeve) values (400, 10, 6, 1350),"
           " (401, 10, 6, 1), (410, 10, 6, 2), (400, 12, 5, 3)");
  const PedidoPreparacaoRemessa pedido = Pedido("101|");
  PreparacaoRemessa p;
  ASSERT_TRUE(PreparaRemessa(pedido, p));
  const TituloRemessa& t = p.Titulos.at(0);
  EXPECT_EQ(t.Imovel.Rua, "Av. Sete, 700");
  EXPECT_EQ(t.Imovel.Com, "Apto 12");
  EXPECT_EQ(t.Imovel.Cep, "86020000");
  EXPECT_EQ(t.Imovel.Cid, "Londrina");
  EXPECT_EQ(t.Imovel.Uf, "PR");
  ASSERT_EQ(t.Eventos.size(), 2u);
  EXPECT_EQ(t.Eventos[0].CodEveFin, 10);
  EXPECT_EQ(t.Eventos[0].Eve, "Aluguel");
  EXPECT_EQ(t.Eventos[1].ValEve, *Decimal::LerSimples(u"85.5"));
  // Owner transfer: the first payable of the contract, the same instalment number.
  ASSERT_EQ(t.Repasses.size(), 1u);
  EXPECT_EQ(t.Repasses[0].ValEve, *Decimal::LerSimples(u"1350"));
  // A contract without payable: no owner lines.
  Preparar("delete from pagar");
  ASSERT_TRUE(PreparaRemessa(pedido, p));
  EXPECT_TRUE(p.Titulos.at(0).Repasses.empty());
}

// Bank 104 outside modality 4: the instalments of positive value without a
// wallet get the form's (the collection row made when missing); a zero value
// and modality 4 ("04" read as a number) store nothing.
TEST_F(PreparacaoRemessaTeste, Banco104GuardaACarteiraDoFormulario) {
  struct Caso {
    const char* modalidade;
    const char* esperado;
  };
  for (const Caso& caso : {Caso{"2", "301:11 302:- 303:11"}, Caso{"04", "301:- 302:- 303:-"}}) {
    SCOPED_TRACE(caso.modalidade);
    Preparar("delete from dadcobrec where codparrec > 300; delete from parrec where cod > 300;"
             "insert into cc (cod, codban, age, cc) values (6, 104, '1', '2') on conflict do nothing;"
             "insert into receber (cod, codcli, datemi, doc) values (3, 10, '2026-03-01', 'D3') on conflict do nothing;"
             "insert into parrec (cod, codrec, numpar, vlrpag, datven, pag, numblo) values"
             " (301, 3, '1', 50, '2026-04-10', 0, '1'), (302, 3, '2', 0, '2026-05-10', 0, '2'),"
             " (303, 3, '3', 70, '2026-06-10', 0, '3');"
             "insert into dadcobrec (codparrec, car) values (301, '  ')");
    PedidoPreparacaoRemessa pedido = Pedido("301|302|303|", "11");
    pedido.CodCc = "6";
    pedido.CodBan = "104";
    pedido.ModSer = caso.modalidade;
    PreparacaoRemessa p;
    ASSERT_TRUE(PreparaRemessa(pedido, p));
    EXPECT_EQ(Texto("select string_agg(p.cod || ':' || coalesce(nullif(trim(d.car), ''), '-'), ' ' order by p.cod) "
                    "from parrec p left join dadcobrec d on d.codparrec = p.cod where p.cod > 300"),
              caso.esperado);
    ASSERT_EQ(p.Titulos.size(), 3u);
    for (const TituloRemessa& t : p.Titulos) {
      if (t.CodParRec == 301) {
        EXPECT_EQ(t.Cobranca.Car, QString(caso.modalidade) == "2" ? "11" : "");
      }
    }
  }
}

// Numbering makes the collection row only for an instalment that has none:
// one row per instalment, whatever was there before.
TEST_F(PreparacaoRemessaTeste, NumeracaoNaoDuplicaDadosDeCobranca) {
  Preparar("delete from dadcobrec where codparrec = 102");
  PreparacaoRemessa p;
  ASSERT_TRUE(PreparaRemessa(Pedido("101|102|"), p));
  EXPECT_EQ(Texto("select string_agg(codparrec || ':' || coalesce(trim(car), '-'), ' ' order by codparrec, cod) "
                  "from dadcobrec where codparrec in (101, 102)"),
            "101:17 102:17");
}

}  // namespace

namespace {

TEST_F(PreparacaoRemessaTeste, NumeracaoDeMuitasParcelasNaoCresceComElas) {
  // Twenty more open instalments of customer 10 without collection data.
  Preparar("insert into parrec (cod, codrec, numpar, vlrpag, datven, pag) select 300 + g, 1, 'X' || g, 10,"
           " '2026-07-01'::date + g, 0 from generate_series(1, 20) g");
  const auto comandos = [&](const QString& codigos) {
    PreparacaoRemessa p;
    const long long antes = conexao->ComandosEnviados();
    EXPECT_TRUE(PreparaRemessa(Pedido(codigos), p));
    return conexao->ComandosEnviados() - antes;
  };
  QString vinte;
  for (int g = 2; g <= 20; ++g) vinte += QString::number(300 + g) + QLatin1Char('|');
  const long long um = comandos("301|");
  EXPECT_EQ(um, comandos(vinte));
  // Consecutive numbers in the order of the rows, each instalment given the
  // form's wallet and a collection row of its own.
  EXPECT_EQ(Texto("select string_agg(trim(numblo), ' ' order by cod) from parrec where cod in (301, 302, 320)"),
            "00000000100 00000000101 00000000119");
  EXPECT_EQ(Texto("select count(*) from dadcobrec where car = '17' and codparrec between 301 and 320"), "20");
  EXPECT_EQ(Texto("select trim(pronumbol) from carcobcc where codcc = 3 and car = '17'"), "00000000120");
  EXPECT_EQ(Texto("select count(distinct datemiblo) || ' ' || to_char(min(datemiblo), 'DD/MM/YYYY') from parrec"
                 " where cod > 300"),
            "1 05/03/2026");
}

TEST_F(PreparacaoRemessaTeste, ProximoNumeroImpossivelParaSemRepetirNumero) {
  Preparar("update carcobcc set pronumbol = '12AB' where codcc = 3 and car = '17'");
  DialogosRoteiro d;
  d.EsperarMensagem("Erro ao Gerar próximo número de boleto", 1);
  PreparacaoRemessa p;
  EXPECT_FALSE(PreparaRemessa(Pedido("101|102|"), p));
  EXPECT_EQ(d.Pedidos().size(), 1u);
  // The first keeps the number it met; the second is not given it again.
  EXPECT_EQ(Numeros(), "101:12AB 102:- 103:- 201:- 202:-");
  EXPECT_EQ(Texto("select trim(pronumbol) from carcobcc where codcc = 3 and car = '17'"), "12AB");
}

TEST_F(PreparacaoRemessaTeste, CarteiraQueAContaNaoTemNaoNumeraNada) {
  Preparar("update dadcobrec set car = '18' where codparrec = 102");
  DialogosRoteiro d;
  d.EsperarMensagem("Existe parcela com carteira(18) cadastrada diferente", 1);
  PreparacaoRemessa p;
  EXPECT_FALSE(PreparaRemessa(Pedido("101|102|"), p));
  EXPECT_EQ(Numeros(), "101:- 102:- 103:- 201:- 202:-");
  EXPECT_EQ(Texto("select trim(pronumbol) from carcobcc where codcc = 3 and car = '17'"), "00000000100");
}

TEST_F(PreparacaoRemessaTeste, CarteiraVaziaRecebeADoFormularioEOProtesto) {
  Preparar("update carcobcc set pro = 1, diapro = 5 where codcc = 3 and car = '17';"
           "update dadcobrec set car = null, bai = '1' where codparrec = 101;"
           "update dadcobrec set car = null where codparrec = 102");
  PreparacaoRemessa p;
  ASSERT_TRUE(PreparaRemessa(Pedido("101|102|"), p));
  // Write-off instruction 1 keeps the instalment's protest as it was.
  EXPECT_EQ(Texto("select string_agg(codparrec || ':' || trim(car) || ':' || coalesce(pro::text, '-') || ':' ||"
                  " coalesce(diapro::text, '-'), ' ' order by codparrec) from dadcobrec where codparrec < 200"),
            "101:17:-:- 102:17:1:5");
}

}  // namespace

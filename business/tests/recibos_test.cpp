// test-label: db
// Receipt texts: what the receipt form is handed for receivable and payable
// instalments (labels and the last label, same-day sums, today's late
// charges, the real-estate contract data and period, the parties, the
// cheques, the issuing company), printed at once or shown; and the short
// receipts on the fiscal printer, against a fixed expected journal.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <memory>
#include <vector>

#include "business/configuracao.h"
#include "business/juros.h"
#include "business/recibos.h"
#include "business/recibos_partes.h"
#include "business/tests/banco_meu.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "platform/impressora_fiscal.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

using ReciboVisto = QMap<QString, QString>;

namespace falso {
// The receipt form as the receipt procedures see it: it keeps what each
// print was handed.
class tmovEmiRec : public TForm {
  Q_OBJECT
public:
  explicit tmovEmiRec(QWidget* dono = nullptr) : TForm(dono) {
    for (const char* nome : {"eNumRec", "eValOri", "eValDif", "eValPag", "eDev", "eCgcDev", "eCodDev", "eEmi",
                             "eCgcEmi", "eFonCat", "eEndCat", "eCepCat", "eCidCat", "eUfCat", "eCodCat", "eRef",
                             "eRef2Tex", "eRef2", "eChe", "eNumBol", "eDatVen", "eDatPag", "eDia", "eMes", "eAno"}) {
      auto* e = new QLineEdit(this);
      e->setObjectName(nome);
    }
  }
  Q_INVOKABLE void bImpClick() { impressos.push_back(Ver()); }
  ReciboVisto Ver() const {
    ReciboVisto r;
    for (const QLineEdit* e : findChildren<QLineEdit*>()) r[e->objectName()] = e->text();
    for (const QByteArray& p : dynamicPropertyNames()) {
      const QVariant v = property(p.constData());
      r[QString::fromLatin1(p)] = v.typeId() == QMetaType::QDate ? v.toDate().toString("dd/MM/yyyy") : v.toString();
    }
    return r;
  }
  static inline std::vector<ReciboVisto> impressos;
};
}  // namespace falso

// Recording printer of the fiscal receipts: the bytes as sent.
class ImpressoraGravadaRecibo : public ImpressoraFiscalSimulada {
public:
  using ImpressoraFiscalSimulada::ImpressoraFiscalSimulada;
  static inline QList<QByteArray> textos;
  int RelatorioGerencial(const QByteArray& texto) override {
    textos << texto;
    return ImpressoraFiscalSimulada::RelatorioGerencial(texto);
  }
};

class Recibos : public BancoMeu {
protected:
  void SetUp() override {
    BancoMeu::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulario<falso::tmovEmiRec>();
    falso::tmovEmiRec::impressos.clear();
    modulos = std::make_unique<ModulosTeste>();
    (*modulos)->Razao = "Instalação SA";
    (*modulos)->cgc = "99.999.999/0001-99";
    (*modulos)->Fantasia = "Academia Boa Forma";
    SeparadorDecimal = u',';
    SeparadorMilhar = u'.';
    PercentualMulta = 2;
    PercentualJuroMes = 3;
    DiasCarencia = {0, 0};
    TipCobJur = "S";
    ImprimirReciboDireto = true;
    ReciboBoletoSimples = false;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(9, 0)); });
    Preparar(
        "insert into cidade (cod, cid, uf) values (1, 'São Paulo', 'SP');"
        "insert into categori (cod, cat, raz, cgc, fon, rua, cep, codcid) values "
        "(2, 'Loja', 'Loja Ltda', '22.222.222/0001-22', '1133334444', 'Rua B, 5', '01000-000', 1);"
        "insert into cliente (cod, fan, cgc) values (1, 'Ana', '111'), (2, 'Alessandra Aparecida Souza', '201'), "
        "(3, 'Bruno Bernardesco Lima', '301'), (4, 'Carla', '401'), (6, 'Bia', '601');"
        "insert into banco (cod, ban) values (341, 'Itau');"
        "insert into receber (cod, codcli, doc, codcat, tipcodmov, codmov) values "
        "(1, 1, 'D100', 2, 0, 0), (2, 6, 'D200', 9, 0, 0), (3, 2, 'C7', 2, 102, 7);"
        "insert into parrec (cod, codrec, numpar, datven, datpag, pag, vlrpag, vlrdif, codforpag, numblo) values "
        "(10, 1, '1', '2026-05-05', '2026-06-01', 1, 100, 2, 1, '00042'), "
        "(11, 1, '2', '2026-06-05', '2026-06-01', 1, 100, 0, 3, ''), "
        "(12, 1, '3', '2026-05-10', null, 0, 100, 0, 0, ''), "
        "(40, 2, '1', '2026-06-03', '2026-06-04', 1, 80, 0, 3, ''), "
        "(30, 3, '1', '2026-02-10', '2026-02-10', 1, 900, 0, 3, '');"
        "insert into chrec (cod, codban, age, numcon, ch, vlr, datpre) values (1, 341, '0001', '12345', '000123', 102, "
        "'2026-06-01');"
        "insert into chxrec (codparrec, codchrec) values (10, 1);"
        "insert into contrato (cod, codimo, diabas, caltipalu, datcon, datduradi, datvencon) values "
        "(7, 3, 31, 0, '2025-01-10', '2027-01-09', '2027-01-10');"
        "insert into imovel (cod, rua, com, codcid, dat, qua, codlot, fav, codban, agefav, ccfav) values "
        "(3, 'Rua C', 'Apto 2', 1, '12', 'B', 1, '', 341, '', '');"
        "insert into loteamen (cod, lot) values (1, 'Jardim');"
        "insert into forneced (cod, raz, fan, cgc, codbanpag, agepag, ccpag) values "
        "(5, 'Dono SA', 'Dono', '333', 341, '0002', '555'), (8, 'Outro SA', 'Outro', '888', 999, '', '');"
        "insert into forimo (codimo, codfor) values (3, 5), (3, 8);"
        "insert into concli (codcon, codcli) values (7, 2), (7, 3), (7, 4)");
  }
  void TearDown() override {
    ImprimirReciboDireto = ReciboBoletoSimples = false;
    PercentualMulta = PercentualJuroMes = 0;
    TipCobJur.clear();
    PortaImpressoraFiscal.clear();
    DefinirFabricaImpressoraFiscal({});
    Relogio::DefinirAgora({});
    modulos.reset();
    BancoMeu::TearDown();
  }
  void Preparar(const QString& sql) {
    for (const QString& s : sql.split(u';', Qt::SkipEmptyParts))
      if (!s.trimmed().isEmpty()) conexao->ExecSQL(s);
  }
  // The payables as the receipt reads them, in shapes of their own (the
  // payables part of the dictionary belongs to its own subsystem).
  void Pagaveis() {
    Preparar(
        "drop table if exists pagar, parpag, chxpag, chemi;"
        "create table pagar (cod integer primary key, codfor integer, doc text, codcat integer, tipcodmov integer, "
        "codmov integer);"
        "create table parpag (cod integer primary key, codpag integer, numpar text, datven date, datpag date, "
        "pag integer, vlrpag numeric, vlrdif numeric, codforpag integer);"
        "create table chxpag (cod serial primary key, codparpag integer, ch text, codcc integer);"
        "create table chemi (ch text, codcc integer, vlr numeric, datpre date);"
        "insert into cc (cod, codban, age, cc) values (4, 341, '0003', '777');"
        "insert into pagar values (1, 5, 'P1', 2, 0, 0), (2, 8, 'P2', 2, 102, 7);"
        "insert into parpag values (20, 1, '1', '2026-06-01', '2026-06-01', 1, 50, 1, 1), "
        "(21, 1, '2', '2026-05-20', '2026-06-01', 1, 70, 0, 3), (22, 1, '3', '2026-05-10', null, 0, 100, 3, 0), "
        "(23, 2, '1', '2026-03-10', '2026-03-10', 1, 900, 0, 3);"
        "insert into chxpag (codparpag, ch, codcc) values (20, '000900', 4);"
        "insert into chemi values ('000900', 4, 51, '2026-06-01')");
  }
  static const ReciboVisto& Recibo(size_t i) { return falso::tmovEmiRec::impressos.at(i); }
  std::unique_ptr<ModulosTeste> modulos;
};

TEST_F(Recibos, MesmoDiaDoClienteSomaUmaVez) {
  GerarTextoReciboReceber("10|11|");
  ASSERT_EQ(falso::tmovEmiRec::impressos.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Recibo(i)["eNumRec"], "D100 - Parcela(s): 1 e 2");
    EXPECT_EQ(Recibo(i)["NumPar"], "1 e 2");
    EXPECT_EQ(Recibo(i)["eValOri"], "200,00");
    EXPECT_EQ(Recibo(i)["eValDif"], "2,00");
    EXPECT_EQ(Recibo(i)["eValPag"], "202,00");
    EXPECT_EQ(Recibo(i)["NumParFim"], "2");   // the instalment falling due last
  }
  const ReciboVisto& r = Recibo(0);
  EXPECT_EQ(r["eChe"], "(Itau) Age 0001 Cc 12345 Ch 000123 Vlr 102,00");
  EXPECT_EQ(Recibo(1)["eChe"], "");   // paid by bank account
  EXPECT_EQ(r["eRef"], "Pgto parcela 1");
  EXPECT_EQ(r["eRef2Tex"], " Periodo de:");
  EXPECT_EQ(r["eNumBol"], "00042");
  EXPECT_EQ(r["eDev"] + "|" + r["eCgcDev"] + "|" + r["eCodDev"], "Ana|111|1");
  EXPECT_EQ(r["eEmi"] + "|" + r["eCgcEmi"] + "|" + r["eFonCat"] + "|" + r["eEndCat"] + "|" + r["eCepCat"] + "|" +
                r["eCidCat"] + "|" + r["eUfCat"],
            "Loja Ltda|22.222.222/0001-22|1133334444|Rua B, 5|01000-000|São Paulo|SP");
  EXPECT_EQ(r["eDatVen"] + " " + r["eDatPag"] + " " + r["eDia"] + " " + r["eMes"] + " " + r["eAno"],
            "05/05/2026 01/06/2026 01 junho 2026");
  EXPECT_EQ(r["vCodCli"] + r["vReceber"] + r["vPagar"] + r["vBolSim"] + r["vCodParRec"], "110false10");
}

TEST_F(Recibos, ParcelaAbertaMostraEncargosDeHoje) {
  // 31 days late: simple interest of 3 % a month, 3,10, and the fine of 2 %
  GerarTextoReciboReceber("12|999");
  ASSERT_EQ(falso::tmovEmiRec::impressos.size(), 1u);   // 999 does not exist
  const ReciboVisto& r = Recibo(0);
  EXPECT_EQ(r["eValOri"], "100,00");
  EXPECT_EQ(r["eValDif"], "5,1");
  EXPECT_EQ(r["eValPag"], "105,10");
  EXPECT_EQ(r["eDatPag"] + "|" + r["eDia"] + " " + r["eMes"], "|10 maio");
  Pagaveis();
  GerarTextoReciboPagar("22");
  const ReciboVisto& p = Recibo(1);
  EXPECT_EQ(p["eValDif"], "5,1");
  EXPECT_EQ(p["eValPag"], "103,00");   // a payable's total keeps its stored difference
}

TEST_F(Recibos, EmpresaEmitenteAusenteUsaAInstalacao) {
  GerarTextoReciboReceber("40");
  EXPECT_EQ(Recibo(0)["eEmi"] + "|" + Recibo(0)["eCgcEmi"], "Instalação SA|99.999.999/0001-99");
  EXPECT_EQ(Recibo(0)["eFonCat"], "");
}

TEST_F(Recibos, ContratoDeAluguelComTresClientes) {
  (*modulos)->Imobiliaria = true;
  GerarTextoReciboReceber("30");
  const ReciboVisto& r = Recibo(0);
  EXPECT_EQ(r["eDev"], "Alessandra Apare/Bruno Bernardesc/Carla");
  EXPECT_EQ(r["eCgcDev"], "201/ 301/ 401");
  EXPECT_EQ(r["eRef"], "Imóvel: Rua C - Apto 2 em  São Paulo - SP");
  EXPECT_EQ(r["vRazFor"] + "|" + r["vCgcFor"], "Dono SA|333");
  // DiaBas 31 due in February: day 28; from the base day to the day before a month later
  EXPECT_EQ(r["eRef2"], "28/02/2026 a 27/03/2026.");
  EXPECT_EQ(r["DatProRea"] + " " + r["DatFimCon"], "09/01/2027 10/01/2027");
  EXPECT_EQ(r["vTipCodMov"] + " " + r["vCodMov"], "102 7");
}

TEST_F(Recibos, PagavelPeloInterruptorImobiliario) {
  Pagaveis();
  GerarTextoReciboPagar("20");
  const ReciboVisto& fora = Recibo(0);
  EXPECT_EQ(fora["eNumRec"], "P1 - 2 /1");   // by due date
  EXPECT_EQ(fora["eValPag"], "121,00");
  EXPECT_EQ(fora["eValDif"], "1,00");
  EXPECT_EQ(fora["eDev"] + "|" + fora["eCgcDev"] + "|" + fora["eEmi"] + "|" + fora["eCgcEmi"] + "|" + fora["vReceber"],
            "Instalação SA|99.999.999/0001-99|Dono|333|0");
  EXPECT_EQ(fora["eChe"], "(Itau) Age 0003 Cc 4 Ch 000900 Vlr 51,00");
  EXPECT_EQ(fora["eCodCat"] + " " + fora["eCodDev"] + " " + fora["vPagar"], "2 5 1");
  EXPECT_EQ(fora["NumParFim"], "3");
  (*modulos)->Imobiliaria = true;
  GerarTextoReciboPagar("20");
  const ReciboVisto& dentro = Recibo(1);
  EXPECT_EQ(dentro["eNumRec"], "P1 - 1");
  EXPECT_EQ(dentro["eValPag"], "51,00");
  EXPECT_EQ(dentro["eValDif"], "1");
  EXPECT_EQ(dentro["eEmi"] + "|" + dentro["eDev"] + "|" + dentro["eCgcDev"] + "|" + dentro["vReceber"],
            "Instalação SA|Dono|333|1");
}

TEST_F(Recibos, PagavelDeContratoComImovelEFavorecidoDoFornecedor) {
  (*modulos)->Imobiliaria = true;
  Pagaveis();
  GerarTextoReciboPagar("23");
  const ReciboVisto& r = Recibo(0);
  EXPECT_EQ(r["eRef"], "Pgto parcela 1 Lote:12 Quadra:B Loteamento:Jardim");
  EXPECT_EQ(r["eRef2Tex"], "Periodo de: ");
  EXPECT_EQ(r["eRef2"], "30/03/2026 a 29/04/2026.");
  EXPECT_EQ(r["vBanFor"] + "|" + r["vAgeFor"] + "|" + r["vCcFor"], "||");   // supplier 8 has no bank (999)
  EXPECT_EQ(r["vCli"] + "|" + r["vCgcCli"], "Alessandra Aparecida Souza|201");
  EXPECT_EQ(r["eDev"] + "|" + r["eCgcDev"], "Outro|888");
}

TEST_F(Recibos, FormularioMostradoQuandoNaoImprimeDireto) {
  ImprimirReciboDireto = false;
  ReciboBoletoSimples = true;
  DialogosRoteiro dialogos;
  ReciboVisto visto;
  dialogos.EsperarModal("tmovEmiRec", [&visto](QWidget& w) {
    visto = static_cast<falso::tmovEmiRec&>(w).Ver();
    return int(mrCancel);
  });
  GerarTextoReciboReceber("11");
  EXPECT_TRUE(falso::tmovEmiRec::impressos.empty());
  EXPECT_EQ(visto["vBolSim"], "true");
  EXPECT_EQ(visto["eNumRec"], "D100 - Parcela(s): 1 e 2");
}

TEST(RecibosRegras, UltimaParcelaEPeriodos) {
  const struct {
    const char* rotulo;
    QStringList rotulos;
    const char* ultima;
  } rotulos[] = {
      {"1", {"E1", "E2", "1", "2", "AD"}, "2"},
      {"E1", {"E1", "E2", "1", "2", "AD"}, "2"},
      {"2a", {"1", "2a", "2b"}, "1"},
      {"AD", {"AD"}, ""},
  };
  for (const auto& c : rotulos) EXPECT_EQ(UltimaParcelaRecibo(c.rotulo, c.rotulos), c.ultima) << c.rotulo;

  const struct {
    int diaBas;
    QDate vencimento;
    QDate base;
  } bases[] = {
      {31, QDate(2026, 2, 10), QDate(2026, 2, 28)}, {29, QDate(2028, 2, 1), QDate(2028, 2, 28)},
      {31, QDate(2026, 4, 2), QDate(2026, 4, 30)},  {31, QDate(2026, 5, 2), QDate(2026, 5, 30)},
      {15, QDate(2026, 1, 31), QDate(2026, 1, 15)},
  };
  for (const auto& c : bases) EXPECT_EQ(DataBaseRecibo(c.diaBas, c.vencimento), c.base) << c.diaBas;

  const auto texto = [](const PeriodoRecibo& p) {
    return p.inicio.toString("dd/MM/yyyy") + " a " + p.fim.toString("dd/MM/yyyy");
  };
  EXPECT_EQ(texto(PeriodoReceberRecibo(0, 15, QDate(2026, 3, 20), QDate(2026, 3, 1))), "20/03/2026 a 14/04/2026");
  EXPECT_EQ(texto(PeriodoReceberRecibo(1, 15, QDate(), QDate(2026, 3, 1))), "16/02/2026 a 15/03/2026");
  EXPECT_EQ(texto(PeriodoPagarRecibo(0, 15, QDate(2026, 3, 20))), "15/03/2026 a 14/04/2026");
  EXPECT_EQ(texto(PeriodoPagarRecibo(1, 15, QDate(2026, 3, 20))), "15/02/2026 a 14/03/2026");
  EXPECT_EQ(texto(PeriodoPagarRecibo(1, 15, QDate(2026, 3, 10))), "15/01/2026 a 14/02/2026");
  EXPECT_FALSE(PeriodoReceberRecibo(2, 15, QDate(), QDate(2026, 3, 1)).valido());
}

TEST_F(Recibos, RecibosCurtosNaImpressoraFiscal) {
  TPerfil("\\ini\\config.ini").WriteString("Instalacao." + QString::number(EmpresaAtual), "ImprimirReciboImpressoraFiscal", "1");
  Preparar(
      "insert into cencus (cod, cencus) values (1, 'Natação');"
      "insert into turma (cod, tur, codcencus) values (1, 'Manhã', 1);"
      "insert into climod (codcli, codtur) values (1, 1)");
  PortaImpressoraFiscal = "COM1";
  DefinirFabricaImpressoraFiscal([](const QString& porta) { return std::make_unique<ImpressoraGravadaRecibo>(porta); });
  ImpressoraGravadaRecibo::textos.clear();
  GerarTextoReciboReceber("40|11|10");
  EXPECT_TRUE(falso::tmovEmiRec::impressos.empty());
  ASSERT_EQ(ImpressoraGravadaRecibo::textos.size(), 2);
  const QByteArray& ana = ImpressoraGravadaRecibo::textos[0];
  EXPECT_TRUE(ana.startsWith("\n\r\n\r\n\rAcademia Boa Forma\n\r\n\r\n\r\n\r")) << ana.toStdString();
  EXPECT_TRUE(ana.contains("Curso: Nata\xe7\xe3o\n\r"));   // Windows-1252
  EXPECT_TRUE(ana.endsWith("Pgto : 01/06/2026\n\r\n\r\n\r"));
  QFile diario(ResolverCaminho(ImpressoraFiscalSimulada::ArquivoDiario("COM1")));
  ASSERT_TRUE(diario.open(QIODevice::ReadOnly));
  CompararComDourado(diario.readAll(), "business/tests/dados/recibos_impressora_fiscal.txt");
}
}  // namespace

#include "recibos_test.moc"

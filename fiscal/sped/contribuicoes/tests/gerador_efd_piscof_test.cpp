// test-label: db
// The PIS/COFINS file built from a month of invoices: the opening register
// and its declarant, block 0, the documents of block C, block 1 from the
// credits typed, the file without data, block 9, all checked against the
// independent layout checker and a recorded file.
#include "fiscal/sped/contribuicoes/gerador_efd_piscof.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fiscal/sped/contribuicoes/blocos_efd_piscof.h"
#include "fiscal/sped/contribuicoes/creditos_anteriores_piscof.h"
#include "fiscal/sped/contribuicoes/estado_efd_piscof.h"
#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"
#include "fiscal/sped/contribuicoes/tests/conferir_piscof.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

// May 2013 of a company in Curitiba; what each document is for stands beside it.
const char kMesPisCof[] = R"SQL(
insert into config (con, val) values ('AliPis', '1,65'), ('AliCof', '7,6');
insert into cidade (cod, cid, uf, codibg, codpai) values (1, 'Curitiba', 'PR', 4106902, 1058),
  (2, 'Santa Bárbara d''Oeste', 'SP', 3545803, 1058);
insert into unimed (unimed, des) values ('UN', 'Unidade'), ('KG', 'Quilograma'), ('PC', 'Peça');
insert into cfo (cfo, desnotfis) values ('1102', 'Compra para comercialização'), ('5102', 'Venda de mercadoria');
-- a supplier's paper invoice (model 01) with three products; its discount is negative
insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, insest, rua, bai, cid, uf, codpai, datemi,
                    datsai, valbru, valdes, sitnfe)
  values (1, 100, 'T', '01', '1', 1, 7, 'Fornecedor SP S/A', '44.555.666/0001-81', '123.456.789.110', 'Av. B',
          'Brás', 'Santa Bárbara d''Oeste', 'SP', 1058, '2013-05-10', '2013-05-11', 1234.5, -5, 0);
-- an NF-e of the same number to a customer with a CPF, and an own paper exit to him
insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, insest, rua, bai, cid, uf, codpai, datemi,
                    valbru, valdes, sitnfe)
  values (2, 100, 'P', '55', '1', 0, 5, 'João da Silva', '529.982.247-25', 'ISENTO', 'Rua A', 'Centro', 'Curitiba',
          'PR', 1058, '2013-05-12', 999, 0, 6),
         (3, 101, 'P', '01', '2', 0, 5, 'João da Silva', '529.982.247-25', 'ISENTO', 'Rua A', 'Centro', 'Curitiba',
          'PR', 1058, '2013-05-13', 40, 2, 1),
-- cancelled and voided paper documents, never read
         (4, 102, 'T', '01', '1', 1, 8, 'Cancelada', '11.222.333/0001-81', '', 'Rua C', 'Vila', 'Curitiba', 'PR',
          1058, '2013-05-14', 10, 0, 5),
         (5, 103, 'T', '01', '1', 1, 8, 'Inutilizada', '11.222.333/0001-81', '', 'Rua C', 'Vila', 'Curitiba', 'PR',
          1058, '2013-05-15', 10, 0, 4),
-- another month
         (6, 104, 'T', '01', '1', 1, 7, 'Fornecedor SP S/A', '44.555.666/0001-81', '', 'Av. B', 'Brás', 'Curitiba',
          'PR', 1058, '2013-06-01', 10, 0, 1);
insert into itenotfi (cod, cnotfis, codnotfis, codmer, mer, uni, ncm, cfo, qua, valven, codorimer, codtriicm) values
  (1, 1, 100, 10, 'Parafuso', 'UN', '7318.15.00', '1102', 0.5, 10, 0, 0),
  (2, 1, 100, 20, 'Aço em chapa', 'KG', '7208.51.00', '1102', 2.125, 100, 0, 102),
  (3, 1, 100, 30, 'Embalagem', 'UN', '4819.10.00', '1102', 3, 1, 1, 60),
  (4, 2, 100, 10, 'Parafuso', 'PC', '7318.15.00', '5102', 1, 999, 0, 0),
  (5, 3, 101, 10, 'Parafuso', 'UN', '7318.15.00', '5102', 4, 10, 0, 0),
  (6, 4, 102, 10, 'Parafuso', 'UN', '7318.15.00', '1102', 1, 10, 0, 0),
  (7, 5, 103, 10, 'Parafuso', 'UN', '7318.15.00', '1102', 1, 10, 0, 0),
  (8, 6, 104, 10, 'Parafuso', 'UN', '7318.15.00', '1102', 1, 10, 0, 0);
insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) values
  (1, 1, 5, '100', 18, 0.9, 0), (1, 4, 5, '100', 1.65, 0.08, 50), (1, 5, 5, '100', 7.6, 0.38, 50),
  (2, 1, 212.5, '50', 12, 12.75, 20), (2, 2, 212.5, '100', 5, 10.63, 50), (2, 4, 212.5, '100', 1.65, 3.51, 50),
  (2, 5, 212.5, '100', 7.6, 16.15, 50), (3, 4, 3, '100', 1.65, 0.05, 50), (3, 5, 3, '100', 7.6, 0.23, 50),
  (4, 1, 999, '100', 18, 179.82, 0), (5, 1, 40, '100', 18, 7.2, 0), (6, 1, 10, '100', 18, 1.8, 0),
  (7, 1, 10, '100', 18, 1.8, 0), (8, 1, 10, '100', 18, 1.8, 0)
)SQL";

ParametrosEfdPisCof ParametrosMaio() {
  ParametrosEfdPisCof p;
  p.inicio = QDate(2013, 5, 1);
  p.fim = QDate(2013, 5, 31);
  p.nomCon = "Maria Contadora";
  p.cpfCon = "52998224725";
  p.crcCon = "PR-012345/O-1";
  p.cgcEsc = "11.222.333/0001-81";
  p.cepEsc = "80.010-000";
  p.endEsc = "Rua A, 123";
  p.baiEsc = "Centro Cívico";
  p.telEsc = "4133334444";
  p.faxEsc = "(41)3333-5555";
  p.emaEsc = "maria@contabil.com.br";
  p.codIbgCidEsc = "4106902";
  p.insMunEmp = "12345";
  p.emitente = {"Comércio Exemplo Ltda", "12.345.678/0001-95", "90.123.456-78", "PR", "4106902"};
  return p;
}

class GeradorEfdPisCof : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    for (const QString& comando : QString::fromUtf8(kMesPisCof).split(QStringLiteral(";\n")))
      if (!comando.trimmed().isEmpty()) Executar(comando);
    LerAliquotasPisCof(estado);
  }
  QByteArray Gerar(const ParametrosEfdPisCof& p) {
    ParadaEfdPisCof parada;
    EXPECT_TRUE(GerarTextoEfdPisCof(p, estado, parada)) << parada.texto.toStdString();
    const QString faltas = FaltasLeiauteEfd(estado.arquivo.Conteudo());
    EXPECT_TRUE(faltas.isEmpty()) << faltas.toStdString();
    return estado.arquivo.Conteudo();
  }
  // The first line of a register, read back from the file's Latin-1.
  static QString Linha(const QByteArray& texto, const char* registro) {
    for (const QByteArray& l : texto.split('\n'))
      if (l.startsWith(QByteArray("|") + registro + "|")) return QString::fromLatin1(l.trimmed());
    return {};
  }
  EstadoEfdPisCof estado;
  DialogosRoteiro dialogos;
};

TEST_F(GeradorEfdPisCof, MaioComDocumentosEmPapel) {
  CompararComDourado(Gerar(ParametrosMaio()), "fiscal/sped/contribuicoes/tests/dados/efd_piscof_2013_05.txt");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(GeradorEfdPisCof, VersaoEAberturaDoArquivo) {
  struct Caso {
    QDate inicio, fim;
    int tipEsc, sitEsp, natureza, atividade;
    const char* inicioLinha;
  } casos[] = {
      {{2012, 7, 1}, {2012, 7, 31}, 0, 5, 0, 0, "|0000|002|0|||01072012|31072012|"},
      {{2012, 7, 2}, {2012, 8, 1}, 0, 5, 0, 0, "|0000|003|0|||02072012|01082012|"},
      {{2013, 5, 1}, {2013, 5, 31}, 1, 2, 2, 5, "|0000|003|1|2|REC123|01052013|31052013|"},
  };
  for (const Caso& c : casos) {
    ParametrosEfdPisCof p = ParametrosMaio();
    p.inicio = c.inicio, p.fim = c.fim, p.tipEsc = c.tipEsc, p.sitEsp = c.sitEsp;
    p.indNatPesJur = c.natureza, p.atiEmp = c.atividade;
    p.codRecAnt = c.tipEsc == 1 ? "REC123" : "";
    p.sufEmp = "SUF1";
    const QByteArray texto = Gerar(p);
    EXPECT_TRUE(texto.startsWith(c.inicioLinha)) << texto.left(80).constData();
    if (c.natureza == 2) {
      EXPECT_EQ(Linha(texto, "0000"), "|0000|003|1|2|REC123|01052013|31052013|Comércio Exemplo Ltda|12345678000195|PR|"
                                       "4106902|SUF1|02|9|")
          << Linha(texto, "0000").toStdString();
    }
  }
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(GeradorEfdPisCof, DeclaranteDaCategoriaDoFornecedorOuDasNotas) {
  Executar("insert into categori (cod, cat, raz, cgc, codcid) values (3, 'Matriz', 'Loteadora Ação Ltda', "
           "'11.444.777/0001-61', 1), (4, 'Sem cidade', 'Loteadora Sem Cidade', '11.444.777/0001-61', 99), "
           "(5, 'Sem nome', '', '11.444.777/0001-61', 1)");
  Executar("insert into forneced (cod, raz, fan, cgc, codcid) values (7, 'Sócio Ostensivo Ltda', 'Sócio', "
           "'04.252.011/0001-10', 2), (9, 'SCP Alfa', 'Alfa', '33.000.167/0001-01', 1)");
  struct Caso {
    QList<int> categorias;
    int codFor, natureza, codScp;
    const char* declarante;
  } casos[] = {
      {{3}, 0, 0, 0, "|Loteadora Acao Ltda|11444777000161|PR|4106902|"},
      {{4}, 0, 0, 0, "|Loteadora Sem Cidade|11444777000161|||"},
      {{5}, 7, 0, 0, "|Socio Ostensivo Ltda|04252011000110|SP|3545803|"},
      {{}, 7, 5, 9, "|SCP Alfa|33000167000101|PR|4106902|"},
      {{}, 0, 0, 0, "|Comércio Exemplo Ltda|12345678000195|PR|4106902|"},
      {{}, 55, 0, 0, "|Comércio Exemplo Ltda|12345678000195|PR|4106902|"},
  };
  for (const Caso& c : casos) {
    ParametrosEfdPisCof p = ParametrosMaio();
    p.categorias = c.categorias, p.codFor = c.codFor, p.indNatPesJur = c.natureza, p.codForSocConPar = c.codScp;
    const QByteArray texto = Gerar(p);
    EXPECT_TRUE(Linha(texto, "0000").contains(c.declarante)) << Linha(texto, "0000").toStdString();
    EXPECT_EQ(estado.tCat, c.categorias == QList<int>{3} || c.categorias == QList<int>{4});
  }
  // An SCP without its supplier: nothing is built.
  ParametrosEfdPisCof p = ParametrosMaio();
  p.indNatPesJur = kNaturezaScp;
  p.codFor = 7;
  ParadaEfdPisCof parada;
  EXPECT_FALSE(GerarTextoEfdPisCof(p, estado, parada));
  EXPECT_EQ(parada.texto, "Você configurou o indicador da natureza da PJ como SCP e não informou o fornecedor da SCP.");
  EXPECT_EQ(parada.controle, "eCodForSocConPar");
  EXPECT_EQ(estado.arquivo.TotalLinhas(), 0);
}

TEST_F(GeradorEfdPisCof, RegimeDasAliquotas) {
  struct Caso {
    const char *pis, *cofins;
    int apropriacao;
    bool imobiliaria;
    int lucPre;
    const char* linha;
  } casos[] = {
      {"0,65", "3", 0, false, 0, "|0110|2||1||"},
      {"1,65", "7,60", 2, false, 0, "|0110|1|2|1||"},
      {"1,65", "3,00", 1, true, 0, "|0110|3|1|1|9|"},
      {"2", "9,6", 0, true, 2, "|0110|3||2|2|"},
  };
  for (const Caso& c : casos) {
    Executar(QStringLiteral("update config set val = '%1' where con = 'AliPis'").arg(c.pis));
    Executar(QStringLiteral("update config set val = '%1' where con = 'AliCof'").arg(c.cofins));
    EXPECT_FALSE(LerAliquotasPisCof(estado).pis);
    ParametrosEfdPisCof p = ParametrosMaio();
    p.aprCreCom = c.apropriacao, p.imobiliaria = c.imobiliaria, p.lucPre = c.lucPre;
    EXPECT_EQ(Linha(Gerar(p), "0110"), c.linha) << c.pis << " " << c.cofins;
  }
  // No rate row: the rates read before stay.
  Executar("delete from config");
  const FaltaAliquotasPisCof falta = LerAliquotasPisCof(estado);
  EXPECT_TRUE(falta.pis && falta.cofins);
  EXPECT_EQ(estado.AliCof, Decimal::LerSimples(u"9.6").value());
}

TEST_F(GeradorEfdPisCof, EstabelecimentosDasCategorias) {
  Executar("insert into categori (cod, cat, raz, cgc, codcid) values (3, 'Filial A', 'Filial A Ltda', "
           "'11.444.777/0001-61', 1), (4, 'Filial B', 'Filial B Ltda', '04.252.011/0001-10', 2), "
           "(6, 'Mesma', 'Mesmo CNPJ', '12.345.678/0001-95', 1)");
  ParametrosEfdPisCof p = ParametrosMaio();
  p.categorias = {3, 4, 6};
  p.imobiliaria = true;
  const QByteArray texto = Gerar(p);
  EXPECT_EQ(texto.count("\n|0140|"), 3);
  EXPECT_TRUE(texto.contains("|9900|0140|3|\r\n"));
  EXPECT_TRUE(texto.contains("\r\n|0140|1|Filial B Ltda|04252011000110|SP||3545803|12345||\r\n")) << texto.constData();
  // 0000, 0001, 0100, 0110, three 0140, the May lines and 0990.
  EXPECT_EQ(Linha(texto, "0990"), "|0990|" + QString::number(texto.count("\n|0") + 1) + "|");
}

TEST_F(GeradorEfdPisCof, SociosDasScps) {
  Executar("insert into forneced (cod, raz, fan, cgc, codcid) values (7, 'Ostensivo', 'O', '04.252.011/0001-10', 1), "
           "(8, 'SCP Um', 'U', '33.000.167/0001-01', 1), (9, 'SCP Dois', 'D', '11.444.777/0001-61', 1), "
           "(10, 'Outro Loteamento', 'L', '11.222.333/0001-81', 1)");
  Executar("insert into loteamen (cod, lot) values (1, 'Jardim'), (2, 'Vila')");
  Executar("insert into imovel (cod, codlot) values (1, 1), (2, 1), (3, 1), (4, 2)");
  Executar("insert into forimo (codimo, codfor, pordir, socconpar) values (1, 7, 50, '1'), (2, 8, 25, '12'), "
           "(3, 8, 25, '12'), (1, 9, 50, 'x'), (4, 10, 100, '77')");
  ParametrosEfdPisCof p = ParametrosMaio();
  p.indNatPesJur = 3;
  p.codFor = 7;
  p.loteamento = true;
  QByteArray texto = Gerar(p);
  EXPECT_EQ(texto.count("\n|0035|"), 2) << texto.constData();
  EXPECT_TRUE(texto.contains("\r\n|0035|00000000000012|SCP Um||\r\n|0035|00000000000000|SCP Dois||\r\n"));
  EXPECT_TRUE(texto.contains("|9900|0035|2|"));
  // Without the real-estate switch nothing of it is read, the line stays.
  p.loteamento = false;
  texto = Gerar(p);
  EXPECT_EQ(texto.count("\n|0035|"), 0);
  EXPECT_TRUE(texto.contains("|9900|0035|0|"));
  // The SCP itself: its own identifier.
  p.indNatPesJur = kNaturezaScp, p.codFor = 8, p.codForSocConPar = 8, p.loteamento = true;
  texto = Gerar(p);
  EXPECT_TRUE(texto.contains("\r\n|0035|00000000000012|SCP Um||\r\n")) << texto.constData();
  for (int natureza : {0, 1, 2}) {
    p.indNatPesJur = natureza;
    EXPECT_FALSE(Gerar(p).contains("|9900|0035|"));
  }
}

TEST_F(GeradorEfdPisCof, SemInformacoes) {
  ParametrosEfdPisCof p = ParametrosMaio();
  p.gerArq = 1;
  p.indNatPesJur = 4;
  p.codFor = 1;
  const QByteArray texto = Gerar(p);
  const QByteArray fixas =
      "|0990|6|\r\n|A001|1|\r\n|A990|2|\r\n|C001|1|\r\n|C990|2|\r\n|D001|1|\r\n|D990|2|\r\n|F001|1|\r\n|F990|2|\r\n"
      "|M001|0|\r\n|M200|0|0|0|0|0|0|0|0|0|0|0|0|\r\n|M600|0|0|0|0|0|0|0|0|0|0|0|0|\r\n|M990|4|\r\n|1001|1|\r\n"
      "|1990|2|\r\n|9001|0|\r\n";
  EXPECT_TRUE(texto.contains(fixas)) << texto.constData();
  for (const char* reg : {"A001", "A990", "C001", "C990", "D001", "D990", "F001", "F990", "M001", "M200", "M600",
                          "M990", "1001", "1990"})
    EXPECT_TRUE(texto.contains(QByteArray("|9900|") + reg + "|1|")) << reg;
  for (const char* reg : {"0035", "0150", "0190", "0200", "0400", "C010", "C100", "M100", "M110", "1100"})
    EXPECT_TRUE(texto.contains(QByteArray("|9900|") + reg + "|0|")) << reg;
}

TEST_F(GeradorEfdPisCof, CreditosDePeriodosAnteriores) {
  CreditoAnteriorEfd pis{"05/2013", 1, "101", Decimal(1000), Decimal(250)};
  ParametrosEfdPisCof p = ParametrosMaio();
  QByteArray texto = Gerar(p);
  EXPECT_TRUE(texto.contains("\r\n|1001|1|\r\n|1990|2|\r\n"));
  p.creditosPis = {pis};
  texto = Gerar(p);
  EXPECT_TRUE(texto.contains("\r\n|1001|0|\r\n|1100|052013|01||101|1000,00|0,00|1000,00|250,00|0,00|0,00|750,00|0,00|"
                             "0,00|0,00|0,00|0,00|750,00|\r\n|1990|3|\r\n"))
      << texto.constData();
  p.loteamento = true;
  EXPECT_TRUE(Gerar(p).contains("\r\n|1001|1|\r\n|1990|2|\r\n"));
  p.loteamento = false;
  p.creditosPis.clear();
  p.creditosCof = {{"04/2013", 2, "201", *Decimal::LerSimples(u"10.5"), Decimal(0)}};
  texto = Gerar(p);
  EXPECT_TRUE(texto.contains("\r\n|1001|0|\r\n|1500|042013|02||201|10,50|0,00|10,50|0,00|0,00|0,00|10,50|0,00|0,00|"
                             "0,00|0,00|0,00|10,50|\r\n"))
      << texto.constData();
  EXPECT_TRUE(texto.contains("|9900|1100|0|\r\n|9900|1500|1|\r\n|9900|1990|1|"));
}

TEST_F(GeradorEfdPisCof, ConferidorApontaBlocoFaltandoESaldoErrado) {
  ParametrosEfdPisCof p = ParametrosMaio();
  p.creditosPis = {{"05/2013", 1, "101", Decimal(1000), Decimal(250)}};
  const QByteArray bom = Gerar(p);
  QByteArray ruim = bom;
  ruim.replace("|250,00|0,00|0,00|750,00|", "|250,00|0,00|0,00|700,00|");
  EXPECT_TRUE(FaltasLeiauteEfd(ruim).contains("SD_CRED_DISP_EFD 700,00")) << FaltasLeiauteEfd(ruim).toStdString();
  ruim = bom;
  ruim.replace("|D001|1|\r\n|D990|2|\r\n", "");
  EXPECT_TRUE(FaltasLeiauteEfd(ruim).contains("blocos 0 A C F M 1 9,")) << FaltasLeiauteEfd(ruim).toStdString();
  ruim = bom;
  ruim.replace("|0110|1||1||", "|0110|1||1|");
  EXPECT_TRUE(FaltasLeiauteEfd(ruim).contains("0110 com 4 campos")) << FaltasLeiauteEfd(ruim).toStdString();
  // A cumulative contribution (54) under a non-cumulative regime.
  ruim = bom;
  ruim.replace("\r\n|M600|", "\r\n|M210|54|0,00|0,00|0,65|0||0,00|0|0|0|0|0,00|\r\n|M600|");
  EXPECT_TRUE(FaltasLeiauteEfd(ruim).contains("M210 54: contribuição cumulativa com 0110 não cumulativo"))
      << FaltasLeiauteEfd(ruim).toStdString();
  // An item citing a unit block 0 does not declare.
  ruim = bom;
  ruim.replace("|0190|UN|", "|0190|PC|");
  EXPECT_TRUE(FaltasLeiauteEfd(ruim).contains("C170 cita UN, que o 0190 não declara"))
      << FaltasLeiauteEfd(ruim).toStdString();
  // The accountant's town left empty.
  ruim = bom;
  ruim.replace("|maria@contabil.com.br|4106902|", "|maria@contabil.com.br||");
  EXPECT_TRUE(FaltasLeiauteEfd(ruim).contains("0100 sem o(s) campo(s) obrigatório(s) 14"))
      << FaltasLeiauteEfd(ruim).toStdString();
}

// The accountant's data the layout requires: the run stops before block 0,
// naming the first empty box and sending the user to it.
TEST_F(GeradorEfdPisCof, SemDadosDoContadorNaoGera) {
  const struct {
    QString ParametrosEfdPisCof::*campo;
    const char *legenda, *controle;
  } casos[] = {{&ParametrosEfdPisCof::nomCon, "Nome:", "eNomCon"},
               {&ParametrosEfdPisCof::cpfCon, "CPF:", "eCpfCon"},
               {&ParametrosEfdPisCof::crcCon, "CRC:", "eCrcCon"},
               {&ParametrosEfdPisCof::codIbgCidEsc, "Código IBGE Cidade:", "eCodIbgCidEsc"}};
  for (const auto& c : casos) {
    ParametrosEfdPisCof p = ParametrosMaio();
    p.*c.campo = " ";
    ParadaEfdPisCof parada;
    EXPECT_FALSE(GerarTextoEfdPisCof(p, estado, parada)) << c.controle;
    EXPECT_EQ(parada.texto, QStringLiteral("O campo \"%1\" da página Contabilidade deve ser informado: o arquivo o "
                                           "exige.").arg(QString::fromUtf8(c.legenda)));
    EXPECT_EQ(parada.controle, QString::fromLatin1(c.controle));
    EXPECT_FALSE(estado.arquivo.Conteudo().contains("|0100|")) << c.controle;
  }
}

TEST(CreditoAnteriorPisCof, MesmoPeriodoOrigemETipoSomam) {
  QList<CreditoAnteriorEfd> lista;
  InserirCreditoAnterior(lista, {"05/2013", 1, "101", Decimal(100), Decimal(10)});
  InserirCreditoAnterior(lista, {"05/2013", 2, "101", Decimal(7), Decimal(0)});
  InserirCreditoAnterior(lista, {"05/2013", 1, "101", *Decimal::LerSimples(u"0.5"), Decimal(5)});
  ASSERT_EQ(lista.size(), 2);
  EXPECT_EQ(lista[0].valCreApuPerAnt, *Decimal::LerSimples(u"100.5"));
  EXPECT_EQ(lista[0].valCreUtiMedDesPerAnt, Decimal(15));
  EXPECT_EQ(lista[1].oriCre, 2);
}

TEST_F(GeradorEfdPisCof, AtividadeImobiliariaSemNotas) {
  ParametrosEfdPisCof p = ParametrosMaio();
  p.atiEmp = kAtividadeImobiliaria;
  const QByteArray texto = Gerar(p);
  EXPECT_TRUE(texto.contains("\r\n|C001|1|\r\n|C990|2|\r\n|D001|"));
  EXPECT_FALSE(texto.contains("\n|0150|"));
  EXPECT_TRUE(texto.contains("|9900|0150|0|"));
}

TEST_F(GeradorEfdPisCof, SoNFeSemDocumentoIndividual) {
  Executar("update notfis set mod = '55' where mod = '01'");
  Executar("update notfis set mod = '65' where c = 2");
  const QByteArray texto = Gerar(ParametrosMaio());
  // The NF-e go to the consolidation per product, never to C100.
  EXPECT_TRUE(texto.contains("\r\n|C001|0|\r\n|C010|12345678000195|1|\r\n|C190|")) << texto.constData();
  EXPECT_FALSE(texto.contains("\n|C100|"));
}

TEST_F(GeradorEfdPisCof, ParticipanteSemPaisAvisadoUmaVez) {
  Executar("update notfis set codpai = null where c in (2, 3)");
  dialogos.EsperarMensagem("Nao foi possivel identificar o país do destinatário 5 nota 100", 1);
  const QByteArray texto = Gerar(ParametrosMaio());
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Linha(texto, "0150"), "|0150|5|João da Silva|||||4106902||Rua A|||Centro|");
}

TEST_F(GeradorEfdPisCof, CfopDaPrimeiraEntradaDeTerceiros) {
  // The CFOP's first row is an own entry: a later third party's entry
  // still gives its 0400; with none, no 0400.
  Executar("update notfis set proter = 'P' where c = 1");
  EXPECT_EQ(Linha(Gerar(ParametrosMaio()), "0400"), QString());
  Executar("update notfis set datemi = '2013-05-20' where c = 6");
  EXPECT_EQ(Linha(Gerar(ParametrosMaio()), "0400"), "|0400|1102|Compra para comercialização|");
}

TEST_F(GeradorEfdPisCof, SalvoComONomeDoMesInicial) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  ParametrosEfdPisCof p = ParametrosMaio();
  p.fim = QDate(2013, 6, 30);
  Gerar(p);
  QString erro;
  ASSERT_TRUE(SalvarEfdPisCof(p, pasta.path(), estado, erro)) << erro.toStdString();
  EXPECT_EQ(estado.caminho, pasta.filePath("EFD_PIS_COFINS_05_2013.txt"));
  QFile f(estado.caminho);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), estado.arquivo.Conteudo());
  // Latin-1 on disk: "ç" of "Peça" is one byte.
  EXPECT_TRUE(estado.arquivo.Conteudo().contains("|0190|PC|Pe\xe7" "a|"));
}

}  // namespace

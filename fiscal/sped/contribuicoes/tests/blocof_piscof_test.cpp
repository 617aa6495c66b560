// test-label: db
// Block F of a real-estate company: per contract paid in the period the unit
// sold and its incurred cost, with the owner's share, the discounts and
// interest by regime, rental events; the presumed-profit receipts on the
// cash and accrual bases and the rescission refunds deducted.
#include <gtest/gtest.h>

#include <functional>

#include "fiscal/sped/contribuicoes/blocos_efd_piscof.h"
#include "fiscal/sped/contribuicoes/estado_efd_piscof.h"
#include "fiscal/sped/contribuicoes/gerador_efd_piscof.h"
#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"
#include "fiscal/sped/contribuicoes/tests/conferir_piscof.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

// A development with a unit sold in 10 instalments of 1.000,00 (three paid
// before May 2013, one in May) and a house rented, with its rental events;
// a rescinded contract refunded in May and a commission paid in May.
const char kImoveisMaio[] = R"SQL(
insert into config (con, val) values ('AliPis', '1,65'), ('AliCof', '7,6');
insert into loteamen (cod, lot) values (1, 'Jardim Sol');
insert into imovel (cod, codlot, desimo, valcusincfix) values (1, 1, 'Lote 1 Quadra A', 100), (2, 1, 'Casa 2', null);
insert into distrato (cod, dat) values (1, '2013-05-02');
insert into contrato (cod, codimo, numcon, datinc, coddis) values (1, 1, 77, '2012-01-10', null),
  (2, 2, 78, '2012-02-01', null), (3, 1, 60, '2011-01-01', 1);
insert into cliente (cod, cgc, fan) values (1, '529.982.247-25', 'Joao Comprador'), (2, '11.222.333/0001-81', 'Socia');
insert into concli (codcon, codcli) values (1, 1), (1, 2), (2, 1);
insert into receber (cod, codcli, tipcodmov, codmov, datemi, codcat) values (1, 1, 101, 1, '2012-01-15', 3),
  (2, 1, 102, 2, '2012-02-01', 3);
insert into parrec (cod, codrec, numpar, vlrpag, vlrdif, pag, datpag) values
  (1, 1, '1', 1000, 0, 1, '2013-02-05'), (2, 1, '2', 1000, 0, 1, '2013-03-05'), (3, 1, '3', 1000, 0, 1, '2013-04-05'),
  (4, 1, '4', 1000, 0, 1, '2013-05-05'), (5, 1, '5', 1000, 0, 0, null), (6, 1, '6', 1000, 0, 0, null),
  (7, 1, '7', 1000, 0, 0, null), (8, 1, '8', 1000, 0, 0, null), (9, 1, '9', 1000, 0, 0, null),
  (10, 1, '10', 1000, 0, 0, null), (11, 2, '1', 1500, 0, 1, '2013-05-10');
insert into evefin (cod, eve, codcatevefin) values (10, 'Aluguel', 7), (11, 'Multa', 9), (12, 'Condominio', 7);
insert into movevefin (codmov, codevefin, tipmov, valeve) values (11, 10, 5, 1200), (11, 12, 5, 200), (11, 11, 5, 100);
insert into pagar (cod, codfor, tipcodmov, codmov, codcat) values (1, 3, 107, 1, 3), (2, 4, 105, 1, 3);
insert into parpag (codpag, vlrpag, pag, datpag) values (1, 2000, 1, '2013-05-20'), (2, 300, 1, '2013-05-21');
insert into forneced (cod, raz, fan, cgc) values (9, 'Dono Um', 'Um', '04.252.011/0001-10'),
  (10, 'Dono Dois', 'Dois', '33.000.167/0001-01');
insert into forimo (codimo, codfor, pordir) values (1, 9, 50), (1, 10, 50)
)SQL";

const char* const kTabelasImoveis[] = {"config", "loteamen", "imovel", "distrato", "contrato", "cliente", "concli",
                                       "receber", "parrec", "evefin", "movevefin", "pagar", "parpag", "forneced",
                                       "forimo"};

struct CasoBlocoF {
  const char* nome;
  QStringList ajustes;   // SQL run over the month before the file
  std::function<void(ParametrosEfdPisCof&)> parametros;
  QStringList presentes;
  QStringList ausentes;
};

class BlocoFPisCofTeste : public BancoTeste {
protected:
  QByteArray GerarCaso(const CasoBlocoF& c) {
    QStringList tabelas;
    for (const char* t : kTabelasImoveis) tabelas << QLatin1String(t);
    Executar(QStringLiteral("truncate ") + tabelas.join(QStringLiteral(", ")));
    for (const QString& comando : QString::fromUtf8(kImoveisMaio).split(QStringLiteral(";\n")))
      if (!comando.trimmed().isEmpty()) Executar(comando);
    for (const QString& a : c.ajustes) Executar(a);
    ParametrosEfdPisCof p;
    p.inicio = QDate(2013, 5, 1);
    p.fim = QDate(2013, 5, 31);
    p.atiEmp = kAtividadeImobiliaria;
    p.loteamento = true;
    p.conSocApu = 4;
    p.indIncTri = "1";
    p.razaoEmpresa = "Loteadora Ação Ltda";
    p.emitente = {"Loteadora Ação Ltda", "12.345.678/0001-95", "90.123.456-78", "PR", "4106902"};
    DeclararContadorPisCof(p);
    c.parametros(p);
    // A presumed-profit company pays the cumulative rates, which its regime
    // (0110) and its contribution code 54 (M210, M610) declare.
    if (p.regEmp == 1) {
      Executar("update config set val = '0,65' where con = 'AliPis'");
      Executar("update config set val = '3' where con = 'AliCof'");
    }
    EstadoEfdPisCof estado;
    LerAliquotasPisCof(estado);
    ParadaEfdPisCof parada;
    EXPECT_TRUE(GerarTextoEfdPisCof(p, estado, parada)) << parada.texto.toStdString();
    const QString faltas = FaltasLeiauteEfd(estado.arquivo.Conteudo());
    EXPECT_TRUE(faltas.isEmpty()) << c.nome << ": " << faltas.toStdString();
    return estado.arquivo.Conteudo();
  }
  DialogosRoteiro dialogos;
};

void LucroRealF(ParametrosEfdPisCof&) {}
void PresumidoCaixaF(ParametrosEfdPisCof& p) { p.regEmp = 1, p.lucPre = 1, p.conSocApu = 54; }

const char kF200Venda[] =
    "|F200|01|01|Jardim Sol|Lote 1 Quadra A|77|52998224725|10012012|10000,00|3000,00|1000,00|01|1000,00|1,65|16,50|01|"
    "1000,00|7,6|76,00|40,00||Cli: Joao Comprador e: 11222333000181|";

TEST_F(BlocoFPisCofTeste, VendasRecebimentosEDeducoes) {
  const QString pago5 = "update parrec set pag = 1, datpag = '2013-05-20' where cod = 5";
  const CasoBlocoF casos[] = {
      {"lucro real", {}, LucroRealF,
       {"|F001|0|", "|F010|12345678000195|", kF200Venda,
        "|F205|300,00|700,00|1000,00|0|1000,00|50|1,65|16,50|4,95|11,55|0,00|50|7,6|76,00|22,80|53,20|0,00|",
        "|F200|01|01|Jardim Sol|Casa 2|78|52998224725|01022012|1400,00|0,00|1400,00|01|1400,00|1,65|23,10|01|1400,00|"
        "7,6|106,40|100,00||Cli: Joao Comprador|",
        "|F700|99|1|33,00|152,00|2000,00|12345678000195||", "|F990|8|"},
       {"F500", "F525", "F550"}},
      {"metade do dono", {}, [](ParametrosEfdPisCof& p) { p.codFor = 9; },
       {"|F200|01|01|Jardim Sol|Lote 1 Quadra A|77|52998224725|10012012|5000,00|1500,00|500,00|01|500,00|1,65|8,25|01|"
        "500,00|7,6|38,00|40,00||Cli: Joao Comprador e: 11222333000181|",
        "|F205|300,00|700,00|1000,00|0|1000,00|50|1,65|16,50|4,95|11,55|0,00|50|7,6|76,00|22,80|53,20|0,00|",
        "|F700|99|1|33,00|152,00|2000,00|04252011000110||"},
       {"Casa 2"}},
      {"desconto no lucro real", {"update parrec set vlrdif = -50 where cod = 4"}, LucroRealF,
       {"|9950,00|3000,00|950,00|01|950,00|"}, {}},
      {"juros no lucro real", {"update parrec set vlrdif = 30 where cod = 4"}, LucroRealF,
       {"|10000,00|3000,00|1000,00|01|1000,00|"}, {}},
      {"desconto somado no presumido", {"update parrec set vlrdif = -50 where cod = 4"},
       [](ParametrosEfdPisCof& p) { PresumidoCaixaF(p), p.somJurFin = true; }, {"|9950,00|3000,00|950,00|01|950,00|"},
       {"F205"}},
      {"juros somados no presumido", {"update parrec set vlrdif = 30 where cod = 4"},
       [](ParametrosEfdPisCof& p) { PresumidoCaixaF(p), p.somJurFin = true; },
       {"|10030,00|3000,00|1030,00|01|1030,00|"}, {"F500"}},
      {"juros sem somar no presumido", {"update parrec set vlrdif = 30 where cod = 4"}, PresumidoCaixaF,
       {"|10000,00|3000,00|1000,00|01|1000,00|", "|F500|30,00|08||30,00|||08||30,00|||||||",
        "|F525|30,00|03||14||30,00|08|08|||"},
       {}},
      {"duas parcelas no mês", {pago5}, LucroRealF, {"|10000,00|3000,00|2000,00|01|2000,00|", "|9900|F200|2|"}, {}},
      {"juros de duas parcelas no caixa",
       {pago5, "update parrec set vlrdif = 12.34 where cod = 4",
        "update parrec set vlrdif = 10, numblo = '000123' where cod = 5"},
       PresumidoCaixaF, {"|F500|22,34|08||22,34|||08||22,34|||||||", "|F525|22,34|03||000123||22,34|08|08|||"}, {}},
      {"juros somados: só o aluguel",
       {pago5, "update parrec set vlrdif = 12.34 where cod = 4", "update parrec set vlrdif = 5 where cod = 11"},
       [](ParametrosEfdPisCof& p) { PresumidoCaixaF(p), p.somJurFin = true; },
       {"|F500|1505,00|08||1505,00|||08||1505,00|||||||", "|F525|1505,00|03||21||1505,00|08|08|||"}, {}},
      {"competência sem a opção", {}, [](ParametrosEfdPisCof& p) { PresumidoCaixaF(p), p.lucPre = 2; }, {},
       {"F500", "F550", "M400"}},
      {"competência com a opção", {},
       [](ParametrosEfdPisCof& p) { PresumidoCaixaF(p), p.lucPre = 2, p.receitaCompetencia = true; },
       {"|F550|1500,00|08||1500,00|||08||1500,00|||||||", "|M400|08|1500,00|||"}, {"F500"}},
      {"sem distrato pago", {"delete from parpag where codpag = 1"}, LucroRealF, {}, {"F700"}},
      {"outra atividade", {}, [](ParametrosEfdPisCof& p) { p.atiEmp = 2; }, {"|F001|1|", "|F990|2|"}, {"F010", "F200"}},
      {"nada recebido", {"update parrec set datpag = '2013-06-01' where datpag >= '2013-05-01'",
                         "update parpag set datpag = '2013-06-01'"},
       LucroRealF, {"|F001|0|", "|F990|2|"}, {"F010", "F200"}},
  };
  for (const CasoBlocoF& c : casos) {
    const QString texto = QString::fromLatin1(GerarCaso(c));
    for (const QString& l : c.presentes)
      EXPECT_TRUE(texto.contains(l)) << c.nome << ": " << l.toStdString() << "\n" << texto.toStdString();
    // A register stands for its lines; anything else for its text.
    for (const QString& a : c.ausentes) {
      const QString procurado = a.size() == 4 && a == a.toUpper() ? "\n|" + a + "|" : a;
      EXPECT_FALSE(texto.contains(procurado)) << c.nome << ": " << a.toStdString();
    }
  }
}

TEST_F(BlocoFPisCofTeste, CategoriaEscolhida) {
  const CasoBlocoF outra{"outra categoria", {}, [](ParametrosEfdPisCof& p) { p.categorias = {4}; }, {}, {}};
  EXPECT_FALSE(QString::fromLatin1(GerarCaso(outra)).contains("\n|F200|"));
  const CasoBlocoF propria{"a categoria dos contratos", {}, [](ParametrosEfdPisCof& p) { p.categorias = {3, 4}; }, {}, {}};
  EXPECT_EQ(QString::fromLatin1(GerarCaso(propria)).count("\n|F200|"), 2);
}

}  // namespace

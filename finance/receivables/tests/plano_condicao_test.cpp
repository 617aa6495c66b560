#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>

#include "finance/receivables/plano_condicao.h"

namespace {

Decimal DPlanoCond(const char* texto) { return *Decimal::LerSimples(QString::fromLatin1(texto)); }

std::vector<QString> ValoresPlanoCond(const std::vector<LinhaPlano>& plano) {
  std::vector<QString> v;
  for (const LinhaPlano& l : plano) v.push_back(l.ValPar.Formatar(2, false));
  return v;
}

TEST(PlanoCondicao, DiasDigitadosArredondamentoERestoPorTabela) {
  struct Caso {
    const char* condicao;
    const char* liquido;
    int arr;
    bool ini;
    std::vector<QString> esperado;
  };
  const Caso casos[] = {
      {"30/60/90", "100", 0, false, {"33,33", "33,33", "33,34"}},
      {"30/60/90", "100", 0, true, {"33,34", "33,33", "33,33"}},
      {"30/60/90", "100", 2, false, {"33,00", "33,00", "34,00"}},
      {"30/60/90", "100", 1, false, {"33,30", "33,30", "33,40"}},
      {"0", "0,01", 0, false, {"0,01"}},
  };
  for (const Caso& c : casos) {
    EntradaPlano e;
    e.texto = QLatin1String(c.condicao);
    e.ValLiq = *Decimal::Ler(QString::fromLatin1(c.liquido));
    e.base = QDate(2024, 1, 15);
    e.ConPagArr = c.arr;
    e.ConPagArrIni = c.ini;
    EXPECT_EQ(ValoresPlanoCond(MontarPlanoCondicao(e)), c.esperado) << c.condicao << " arr " << c.arr << " ini " << c.ini;
  }
}

TEST(PlanoCondicao, LinhasDeCinquentaPorCentoMetadeParaOPar) {
  EntradaPlano e;
  e.linhas = {{30, Decimal(50), Decimal(50)}, {60, Decimal(50), Decimal(50)}};
  e.ValLiq = DPlanoCond("99.99");
  e.ValImp = DPlanoCond("10.01");
  e.base = QDate(2024, 1, 15);
  const std::vector<LinhaPlano> plano = MontarPlanoCondicao(e);
  EXPECT_EQ(ValoresPlanoCond(plano), (std::vector<QString>{"50,00", "49,99"}));
  EXPECT_EQ(plano[0].ValImp, DPlanoCond("5")) << "5,005 half to even";
  EXPECT_EQ(plano[0].DatVen, QDate(2024, 2, 15));
  EXPECT_EQ(plano[1].DatVen, QDate(2024, 3, 15));
}

TEST(PlanoCondicao, VencimentoEmMesesOuEmDias) {
  EXPECT_EQ(VencimentoPorDias(QDate(2023, 1, 31), 30, false), QDate(2023, 3, 3));
  EXPECT_EQ(VencimentoPorDias(QDate(2023, 1, 31), 30, true), QDate(2023, 3, 2));
  EXPECT_EQ(VencimentoPorDias(QDate(2023, 1, 15), 60, false), QDate(2023, 3, 15));
  EXPECT_EQ(VencimentoPorDias(QDate(2023, 1, 15), 10, false), QDate(2023, 1, 25));
  EXPECT_EQ(VencimentoPorDias(QDate(2023, 1, 15), 0, false), QDate(2023, 1, 15));
}

TEST(PlanoCondicao, ValoresDaCondicao) {
  const ValoresCondicao v = CalcularValoresCondicao(Decimal(200), Decimal(-10), Decimal(5), Decimal(10), Decimal(3), Decimal(1));
  EXPECT_EQ(v.ValTot, Decimal(180));
  EXPECT_EQ(v.ValPorDes, Decimal(18));
  EXPECT_EQ(v.ValLiq, Decimal(160));
  EXPECT_EQ(v.ValImp, Decimal(5));
}

LinhaPlano LinhaPlanoCond(int dia, int banco, const char* valor) {
  LinhaPlano l;
  l.Dia = dia;
  l.CodBan = banco;
  l.ValPar = DPlanoCond(valor);
  return l;
}

TEST(PlanoCondicao, PrazoMedioPorFaixas) {
  const std::vector<TPagMedio> faixas = LerFaixasPrazoMedio(QStringLiteral("0;1.000,00;30|1000;1000000;60"));
  ASSERT_EQ(faixas.size(), 2u);
  EXPECT_EQ(faixas[0].fin, Decimal(1000));
  // Average 45 days over 1000,00.
  std::vector<LinhaPlano> plano = {LinhaPlanoCond(30, 0, "500"), LinhaPlanoCond(60, 0, "500")};
  const auto recusa = ConferirPrazoMedio(plano, Decimal(1000), Decimal(1000), faixas);
  ASSERT_TRUE(recusa);
  EXPECT_EQ(recusa->titulo, "Prazo não permitido");
  EXPECT_EQ(recusa->texto, "O prazo médio de 45 dias ultrapassou o limite de 30 dias permitido para essa venda, essa "
                           "limitação é devida ao valor da venda.");
  EXPECT_FALSE(ConferirPrazoMedio(plano, Decimal(1000), DPlanoCond("1000.01"), faixas));
  // Above every band: limit 0, one day is too much.
  std::vector<LinhaPlano> umDia = {LinhaPlanoCond(1, 0, "2000000")};
  EXPECT_TRUE(ConferirPrazoMedio(umDia, Decimal(2000000), Decimal(2000000), faixas));
  std::vector<LinhaPlano> aVista = {LinhaPlanoCond(0, 0, "2000000")};
  EXPECT_FALSE(ConferirPrazoMedio(aVista, Decimal(2000000), Decimal(2000000), faixas));
}

TEST(PlanoCondicao, LinhasDaVendaDinheiroChequeELimiteDeDias) {
  std::vector<LinhaPlano> prazo = {LinhaPlanoCond(30, 999, "100")};
  auto r = ConferirLinhasVenda(prazo, {});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->titulo, "Erro ao confirmar!");
  EXPECT_EQ(r->texto, "Não pode informar dinheiro para parcelas a prazo.");

  std::vector<LinhaPlano> cheque = {LinhaPlanoCond(0, 341, "100")};
  cheque[0].Age = QStringLiteral("1");
  EXPECT_FALSE(ConferirLinhasVenda(cheque, {}));
  r = ConferirLinhasVenda(cheque, {true, true, true});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->texto, "Você não inseriu o número da conta do cheque.");

  std::vector<LinhaPlano> vazia = {LinhaPlanoCond(0, 0, "0")};
  EXPECT_FALSE(ConferirLinhasVenda(vazia, {}));
  EXPECT_EQ(vazia[0].CodBan, 999);

  std::vector<LinhaPlano> longe = {LinhaPlanoCond(30, 0, "1"), LinhaPlanoCond(1001, 0, "1")};
  longe.push_back(LinhaPlano{});   // the difference row has no days
  r = ConferirLimiteDias(longe, 1000);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->texto, "Os 1001 dias ultrapassou o limite de dias:1000");
}

TEST(PlanoCondicao, DinheiroEmUmaSoLinha) {
  std::vector<LinhaPlano> plano = {LinhaPlanoCond(0, 999, "50"), LinhaPlanoCond(30, 0, "30"), LinhaPlanoCond(0, 999, "20")};
  JuntarLinhasDinheiro(plano);
  ASSERT_EQ(plano.size(), 2u);
  EXPECT_EQ(plano[0].ValPar, Decimal(70));
  EXPECT_EQ(plano[1].CodBan, 0);
}

// An independent oracle: Python's decimal with ROUND_HALF_EVEN over 1,000
// random plans (value, days, rounding, remainder row), rows and due dates.
const char* const OraculoPlanoCond = R"PY(
import sys, datetime, calendar
from decimal import Decimal, ROUND_HALF_EVEN, ROUND_HALF_UP
for linha in sys.stdin:
    v, dias, arr, ini = linha.split()
    v = Decimal(v); dias = [int(d) for d in dias.split('/')]; arr = int(arr); ini = ini == '1'
    q = {1: Decimal('0.1'), 2: Decimal('1')}.get(arr, Decimal('0.01'))
    parte = (v / len(dias)).quantize(Decimal('0.0001'), ROUND_HALF_UP)
    vals = [parte.quantize(q, ROUND_HALF_EVEN) for _ in dias]
    resto = v - sum(vals)
    vals[0 if ini else -1] += resto
    base = datetime.date(2024, 1, 31)
    datas = []
    for d in dias:
        if d % 30:
            datas.append(base + datetime.timedelta(days=d))
        else:
            x = base
            for _ in range(d // 30):
                x += datetime.timedelta(days=calendar.monthrange(x.year, x.month)[1])
            datas.append(x)
    print(' '.join('%s@%s' % (format(a.quantize(Decimal('0.01')), 'f'), b.strftime('%d/%m/%Y')) for a, b in zip(vals, datas)))
)PY";

TEST(PlanoCondicao, MilPlanosConferidosComOraculoDecimal) {
  QRandomGenerator gerador(20261214);
  QStringList entradas, obtidos;
  for (int i = 0; i < 1000; ++i) {
    const qint64 centavos = gerador.bounded(1, 100000000);
    const Decimal valor = Decimal::DeBruto(centavos * 100);
    const int n = gerador.bounded(1, 13);
    QStringList dias;
    for (int k = 0; k < n; ++k) dias << QString::number(gerador.bounded(0, 12) * (gerador.bounded(2) ? 30 : 7));
    const int arr = gerador.bounded(0, 4);
    const bool ini = gerador.bounded(2) == 1;
    entradas << QStringLiteral("%1 %2 %3 %4").arg(valor.TextoSimples(), dias.join(u'/')).arg(arr).arg(ini ? 1 : 0);
    EntradaPlano e;
    e.texto = dias.join(u'/');
    e.ValLiq = valor;
    e.base = QDate(2024, 1, 31);
    e.ConPagArr = arr;
    e.ConPagArrIni = ini;
    QStringList linha;
    for (const LinhaPlano& l : MontarPlanoCondicao(e))
      linha << l.ValPar.Formatar(2, false).replace(u',', u'.') + u'@' + l.DatVen.toString(QStringLiteral("dd/MM/yyyy"));
    obtidos << linha.join(u' ');
  }
  QProcess python;
  python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(OraculoPlanoCond)});
  ASSERT_TRUE(python.waitForStarted());
  python.write((entradas.join(u'\n') + u'\n').toUtf8());
  python.closeWriteChannel();
  ASSERT_TRUE(python.waitForFinished(60000));
  ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  const QStringList esperados = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(esperados.size(), obtidos.size());
  for (int i = 0; i < esperados.size(); ++i)
    ASSERT_EQ(obtidos[i], esperados[i]) << "entrada " << entradas[i].toStdString();
}

}  // namespace

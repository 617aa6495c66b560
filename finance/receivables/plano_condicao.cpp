#include "finance/receivables/plano_condicao.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>

#include "foundation/texto/numeros.h"

namespace {

const Decimal CemPlanoCondicao(100);

// A percent rounding to 33 means one third: the plan then takes exactly a
// third of the value instead of 33 % of it.
Decimal ParteDoValorPlano(Decimal valor, Decimal por) {
  if (por.Arredondar(0) == Decimal(33)) return valor / Decimal(3);
  return valor * por / CemPlanoCondicao;
}

// The rows of the condition before valuing them.
std::vector<LinhaPlano> LinhasDaCondicaoPlano(const EntradaPlano& e) {
  std::vector<LinhaPlano> linhas;
  if (!e.linhas.empty()) {
    for (const LinhaDiaCondicao& d : e.linhas) {
      LinhaPlano l;
      l.CodConPag = e.CodConPag;
      l.Dia = d.Dia;
      l.Por = d.Por;
      l.PorImp = d.PorImp;
      linhas.push_back(l);
    }
    return linhas;
  }
  const QStringList itens = e.texto.split(u'/');
  const int n = static_cast<int>(itens.size());
  for (const QString& item : itens) {
    LinhaPlano l;
    l.CodConPag = e.CodConPag;
    l.Dia = item.trimmed().toInt();
    l.Por = l.PorImp = CemPlanoCondicao / Decimal(n);
    linhas.push_back(l);
  }
  return linhas;
}

}  // namespace

ValoresCondicao CalcularValoresCondicao(Decimal ValBru, Decimal Por, Decimal ValImp, Decimal PorDes, Decimal ValDes,
                                        Decimal ValCreCli) {
  ValoresCondicao v;
  v.ValTot = ValBru + ValBru * Por / CemPlanoCondicao;
  v.ValImp = ValImp;
  v.ValPorDes = (v.ValTot * PorDes / CemPlanoCondicao).Arredondar(2);
  v.ValLiq = v.ValTot - v.ValPorDes - ValDes + ValCreCli;
  return v;
}

QDate VencimentoPorDias(const QDate& base, int dias, bool naoMesCom) {
  if (dias % 30 != 0 || naoMesCom) return base.addDays(dias);
  QDate d = base;
  for (int i = 0; i < dias / 30; ++i) d = d.addDays(d.daysInMonth());
  return d;
}

int PrecisaoConPagArr(int conPagArr) {
  if (conPagArr == 1) return 10;
  if (conPagArr == 2) return 1;
  return 100;
}

Decimal ArredondarParaPar(Decimal valor, int precisao) {
  const std::int64_t unidade = Decimal::Escala / precisao;
  const std::int64_t bruto = valor.Bruto();
  std::int64_t q = bruto / unidade;
  const std::int64_t resto = bruto % unidade;
  const std::int64_t dobro = std::llabs(resto) * 2;
  if (dobro > unidade || (dobro == unidade && (q % 2 != 0))) q += (bruto < 0 ? -1 : 1);
  return Decimal::DeBruto(q * unidade);
}

std::vector<LinhaPlano> MontarPlanoCondicao(const EntradaPlano& e) {
  std::vector<LinhaPlano> plano = LinhasDaCondicaoPlano(e);
  if (plano.empty()) return plano;
  const int precisao = PrecisaoConPagArr(e.ConPagArr);
  const bool tercos = e.linhas.empty();
  const Decimal n(static_cast<int>(plano.size()));
  Decimal soma;
  for (LinhaPlano& l : plano) {
    l.Emi = e.Emi;
    if (e.CodCatPad != 0) l.codCat = e.CodCatPad;
    // A typed condition splits the value in equal shares exactly.
    l.ValPar = tercos ? e.ValLiq / n : ParteDoValorPlano(e.ValLiq, l.Por);
    l.ValImp = tercos ? e.ValImp / n : ParteDoValorPlano(e.ValImp, l.PorImp);
    l.DatVen = VencimentoPorDias(e.base, l.DiaOuZero(), e.NaoMesCom);
    l.ValPar = ArredondarParaPar(l.ValPar, precisao);
    l.ValImp = ArredondarParaPar(l.ValImp, precisao);
    soma += l.ValPar;
  }
  LinhaPlano& resto = e.ConPagArrIni ? plano.front() : plano.back();
  resto.ValPar += e.ValLiq - soma;
  return plano;
}

std::optional<RecusaPlano> ConferirLinhasVenda(std::vector<LinhaPlano>& plano, const ChequeObrigatorio& obrigatorio) {
  for (LinhaPlano& l : plano) {
    if (l.Dinheiro()) {
      if (l.DiaOuZero() > 0)
        return RecusaPlano{QStringLiteral("Erro ao confirmar!"),
                           QStringLiteral("Não pode informar dinheiro para parcelas a prazo.")};
      continue;
    }
    if (l.CodBan >= 1 && l.CodBan <= 757) {
      const QString titulo = QStringLiteral("Não pode confirmar!");
      if (obrigatorio.Age && l.Age.trimmed().isEmpty())
        return RecusaPlano{titulo, QStringLiteral("Você não inseriu o número da agência do cheque.")};
      if (obrigatorio.Con && l.Con.trimmed().isEmpty())
        return RecusaPlano{titulo, QStringLiteral("Você não inseriu o número da conta do cheque.")};
      if (obrigatorio.Ch && l.Che.trimmed().isEmpty())
        return RecusaPlano{titulo, QStringLiteral("Você não inseriu o número do cheque.")};
      continue;
    }
    if (l.CodBan == 0 && l.DiaOuZero() == 0 && l.ValPar == Decimal()) l.CodBan = 999;
  }
  return std::nullopt;
}

std::optional<RecusaPlano> ConferirLimiteDias(const std::vector<LinhaPlano>& plano, int limite) {
  for (const LinhaPlano& l : plano)
    if (l.DiaOuZero() > limite)
      return RecusaPlano{QStringLiteral("Informar"), QStringLiteral("Os %1 dias ultrapassou o limite de dias:%2")
                                                         .arg(l.DiaOuZero())
                                                         .arg(limite)};
  return std::nullopt;
}

std::vector<TPagMedio> LerFaixasPrazoMedio(const QString& texto) {
  std::vector<TPagMedio> faixas;
  for (const QString& faixa : texto.split(u'|', Qt::SkipEmptyParts)) {
    const QStringList partes = faixa.split(u';');
    TPagMedio p;
    if (partes.size() > 0) p.ini = ConverterMoeda(partes[0]);
    if (partes.size() > 1) p.fin = ConverterMoeda(partes[1]);
    if (partes.size() > 2) p.val = ConverterMoeda(partes[2]);
    faixas.push_back(p);
  }
  return faixas;
}

std::optional<RecusaPlano> ConferirPrazoMedio(const std::vector<LinhaPlano>& plano, Decimal ValBru, Decimal ValTot,
                                              const std::vector<TPagMedio>& faixas) {
  if (ValBru <= Decimal()) return std::nullopt;
  Decimal ponderado;
  for (const LinhaPlano& l : plano) ponderado += Decimal(l.DiaOuZero()) * l.ValPar;
  const Decimal medio = ponderado / ValBru;
  Decimal limite;
  for (const TPagMedio& f : faixas)
    if (f.ini < ValTot && ValTot <= f.fin) {
      limite = f.val;
      break;
    }
  limite = limite.Arredondar(0);
  if (!(limite < medio.Truncar(0))) return std::nullopt;
  const QString medioTexto = medio.Arredondar(0).Formatar(0, true);
  return RecusaPlano{QStringLiteral("Prazo não permitido"),
                     QStringLiteral("O prazo médio de ") + medioTexto + QStringLiteral(" dias ultrapassou o limite de ") +
                         limite.TextoSimples() +
                         QStringLiteral(" dias permitido para essa venda, essa limitação é devida ao valor da venda.")};
}

void JuntarLinhasDinheiro(std::vector<LinhaPlano>& plano) {
  std::vector<LinhaPlano> juntas;
  std::size_t primeira = plano.size();
  for (const LinhaPlano& l : plano) {
    if (l.Dinheiro() && primeira < plano.size()) {
      juntas[primeira].ValPar += l.ValPar;
      continue;
    }
    if (l.Dinheiro()) primeira = juntas.size();
    juntas.push_back(l);
  }
  plano = std::move(juntas);
}

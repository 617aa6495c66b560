#include "realestate/contracts/geracao_contrato_locacao.h"

#include <algorithm>

#include "business/quadro.h"
#include "foundation/texto/numeros.h"

namespace {

using i128Locacao = __int128;

const QString kMotivoAutomatico = QStringLiteral("Evento Automatico");
const QString kMotivoAngariacao = QStringLiteral("Pagamento de Angariação do primeiro repasse");

// a × num / den at four places, a half going to the even digit.
Decimal MultiplicarDividirPar(Decimal a, i128Locacao num, i128Locacao den) {
  const i128Locacao x = static_cast<i128Locacao>(a.Bruto()) * num;
  i128Locacao q = x / den;
  const i128Locacao r = x % den;
  const i128Locacao dobro = (r < 0 ? -r : r) * 2;
  const i128Locacao absDen = den < 0 ? -den : den;
  const bool negativo = (x < 0) != (den < 0);
  if (dobro > absDen || (dobro == absDen && (q % 2) != 0)) q += negativo ? -1 : 1;
  return Decimal::DeBruto(static_cast<std::int64_t>(q));
}

// The percentage share of a value: valor × porcentagem / 100.
Decimal PartePercentual(Decimal valor, Decimal porcentagem) {
  return MultiplicarDividirPar(valor, porcentagem.Bruto(), i128Locacao(100) * Decimal::Escala);
}

int InteiroPar(Decimal v) { return static_cast<int>(MultiplicarDividirPar(v, 1, Decimal::Escala).Bruto()); }

void ExigirDia(int dia) {
  if (dia < 1 || dia > 31) throw tMeuErroMeu(QStringLiteral("Dia inválido: ") + QString::number(dia));
}

// The day in the month `meses` after (ano, mes); a day the month lacks
// becomes its last day.
QDate DiaDoMes(int ano, int mes, int meses, int dia) {
  const QDate primeiro = QDate(ano, mes, 1).addMonths(meses);
  return QDate(primeiro.year(), primeiro.month(), std::min(dia, primeiro.daysInMonth()));
}

struct DatasIniciais {
  int dias = 0;
  bool cheio = false;     // F: the first instalment holds a full rent
  QDate p;                // first due date
  QDate q;                // first transfer date
};

DatasIniciais CalcularDatasIniciais(const DadosContratoLocacao& d) {
  if (!d.datCon.isValid()) throw tMeuErroMeu(QStringLiteral("Data de início inválida"));
  ExigirDia(d.diaBas);
  ExigirDia(d.diaVenPar);
  ExigirDia(d.diaVenPro);
  const int dd = d.datCon.day(), mm = d.datCon.month(), aaaa = d.datCon.year();
  const bool proximo = d.calTipAlu == TipoAluguel::Proximo;
  const QDate bd = DiaDoMes(aaaa, mm, 0, d.diaBas);
  DatasIniciais r;
  r.dias = static_cast<int>(bd >= d.datCon ? d.datCon.daysTo(bd) : d.datCon.daysTo(DiaDoMes(aaaa, mm, 1, d.diaBas)));
  const bool l = d.diaVenPar >= d.diaBas || (proximo && bd < d.datCon);
  r.cheio = bd == d.datCon || (!proximo && bd > d.datCon);
  int mesP = (proximo && d.diaVenPar < dd) ? 1 : 0;
  int mesQ = mesP + (d.diaVenPro < d.diaVenPar ? 1 : 0);
  if (proximo && l && r.cheio) {
    ++mesP;
    ++mesQ;
  }
  r.p = DiaDoMes(aaaa, mm, mesP, d.diaVenPar);
  r.q = DiaDoMes(aaaa, mm, mesQ, d.diaVenPro);
  return r;
}

// What one instalment holds, the same for the tenants and the owners.
enum class CasoParcela {
  Comum,        // a full rent
  InicioCheio,  // first: full rent and the start pro rata
  InicioSo,     // first: only the start pro rata
  FimCheio,     // last: full rent and the end pro rata
  FimSo         // last: only the end pro rata
};

bool CobraNoInicio(LocalProporcional l) { return l != LocalProporcional::Fim; }
bool CobraNoFim(LocalProporcional l) { return l != LocalProporcional::Inicio; }

class CalculoLocacao {
public:
  CalculoLocacao(const DadosContratoLocacao& d, const ImovelLocacao& im)
      : d_(d), im_(im), r_(d.valPar), b_(d.calBon ? d.valBon : Decimal()), t_(InteiroPar(im.taxAdm)),
        p_(InteiroPar(im.priAlu)) {}

  ContratoLocacaoCalculado Calcular() {
    const DatasIniciais ini = CalcularDatasIniciais(d_);
    cheio_ = ini.cheio;
    res_.dias = ini.dias;
    vp_ = MultiplicarDividirPar(r_, ini.dias, 30);
    bonDias_ = MultiplicarDividirPar(b_, ini.dias, 30);
    res_.valPro = vp_;
    const bool comRepasse = im_.taxAdm != Decimal() && !im_.proprietarios.isEmpty();
    if (comRepasse)
      for (const ProprietarioLocacao& p : im_.proprietarios) res_.repasses.append(RepasseProprietario{p.codFor, {}});
    QDate q = ini.q;
    const int n = d_.praAdi;
    for (int s = 1; s <= n; ++s) {
      const CasoParcela caso = Caso(s, n);
      const QDate venc = (s == 1 && d_.calTipAlu == TipoAluguel::Antecipado) ? d_.datAss
                                                                              : DiaDoMes(ini.p.year(), ini.p.month(), s - 1, d_.diaVenPar);
      ParcelaLocacao parcela{s, venc, ValorParcela(caso), {}};
      res_.totalAlocacao += parcela.valor;
      const Decimal w = Taxa(caso);
      if (comRepasse) Repasses(s, caso, w, q);
      if (s != n) q = q.addMonths(1);
      EventosReceber(parcela, s, caso);
      res_.receber.append(parcela);
    }
    return res_;
  }

private:
  CasoParcela Caso(int s, int n) {
    if (s == 1 && CobraNoInicio(d_.calPro) && vp_ != Decimal()) {
      if (cheio_) return CasoParcela::InicioCheio;
      primeiraSo_ = true;
      return CasoParcela::InicioSo;
    }
    if (s == n && CobraNoFim(d_.calPro) && vp_ != Decimal())
      return primeiraSo_ ? CasoParcela::FimCheio : CasoParcela::FimSo;
    return CasoParcela::Comum;
  }

  static bool SoProporcional(CasoParcela c) { return c == CasoParcela::InicioSo || c == CasoParcela::FimSo; }

  Decimal ValorParcela(CasoParcela c) const {
    switch (c) {
      case CasoParcela::InicioCheio:
      case CasoParcela::FimCheio: return r_ + vp_ - bonDias_;
      case CasoParcela::InicioSo:
      case CasoParcela::FimSo: return vp_ - bonDias_;
      case CasoParcela::Comum: break;
    }
    return r_ - b_;
  }

  // The owners' base before the fee: what the tenants pay of rent and pro
  // rata in this instalment, the start taking the whole bonus.
  Decimal BaseRepasse(CasoParcela c) const {
    switch (c) {
      case CasoParcela::InicioSo:
      case CasoParcela::FimSo: return vp_ - bonDias_;
      case CasoParcela::InicioCheio: return r_ + vp_ - b_;
      case CasoParcela::FimCheio: return r_ + vp_ - bonDias_;
      case CasoParcela::Comum: break;
    }
    return r_ - b_;
  }

  Decimal Taxa(CasoParcela c) const {
    if (im_.taxAdm == Decimal()) return Decimal();
    if (c == CasoParcela::FimCheio)
      return MultiplicarDividirPar(r_ - b_, t_, 100) + MultiplicarDividirPar(vp_ - bonDias_, t_, 100);
    return MultiplicarDividirPar(BaseRepasse(c), t_, 100);
  }

  // value × share, or value split equally when the owner has no share.
  Decimal ParteOuRateio(Decimal valor, Decimal porDir) const {
    if (porDir == Decimal()) return ArredondarValor(valor / Decimal(static_cast<int>(im_.proprietarios.size())));
    return ArredondarValor(PartePercentual(valor, porDir));
  }

  void Repasses(int s, CasoParcela caso, Decimal w, const QDate& q) {
    for (int i = 0; i < im_.proprietarios.size(); ++i) {
      const ProprietarioLocacao& dono = im_.proprietarios[i];
      const Decimal x = ArredondarValor(PartePercentual(BaseRepasse(caso) - w, dono.porDir));
      Decimal a;
      if (s == 1 && p_ >= 0 && !im_.alugadoAntes)
        a = ArredondarValor(PartePercentual(MultiplicarDividirPar(r_ - w, p_, 100), dono.porDir));
      ParcelaLocacao par{s, q, x - a, {}};
      if (!SoProporcional(caso)) par.eventos.append(EventoParcelaLocacao{10, ParteOuRateio(r_ - b_, dono.porDir), kMotivoAutomatico});
      if (s == 1 && a > Decimal()) par.eventos.append(EventoParcelaLocacao{26, -a, kMotivoAngariacao});
      if (w != Decimal()) par.eventos.append(EventoParcelaLocacao{25, ParteOuRateio(-w, dono.porDir), kMotivoAutomatico});
      if (caso != CasoParcela::Comum)
        par.eventos.append(EventoParcelaLocacao{20, dono.porDir == Decimal() ? vp_ : ArredondarValor(PartePercentual(vp_, dono.porDir)),
                            kMotivoAutomatico});
      for (const EventoPredefinidoLocacao& e : d_.eventos) {
        if (e.valEveFor == Decimal() || e.quaRep < s) continue;
        const Decimal v = dono.porDir == Decimal() ? e.valEveFor : ArredondarValor(PartePercentual(e.valEveFor, dono.porDir));
        par.eventos.append(EventoParcelaLocacao{e.codEveFin, v, e.desEve});
        par.valor += v;
      }
      res_.repasses[i].parcelas.append(par);
    }
  }

  void EventosReceber(ParcelaLocacao& par, int s, CasoParcela caso) {
    if (d_.calBon) par.eventos.append(EventoParcelaLocacao{11, caso == CasoParcela::Comum ? -b_ : -bonDias_, kMotivoAutomatico});
    if (!SoProporcional(caso)) par.eventos.append(EventoParcelaLocacao{10, r_, kMotivoAutomatico});
    if (caso != CasoParcela::Comum) par.eventos.append(EventoParcelaLocacao{20, vp_, kMotivoAutomatico});
    // What is left of the month after a start pro rata is charged at the end.
    if (s == 1 && (caso == CasoParcela::InicioCheio || caso == CasoParcela::InicioSo)) vp_ = r_ - vp_;
    for (const EventoPredefinidoLocacao& e : d_.eventos) {
      if (e.valEveCli == Decimal() || e.quaRep < s) continue;
      par.eventos.append(EventoParcelaLocacao{e.codEveFin, e.valEveCli, e.desEve});
      par.valor += e.valEveCli;
    }
  }

  const DadosContratoLocacao& d_;
  const ImovelLocacao& im_;
  const Decimal r_, b_;
  const int t_, p_;
  Decimal vp_, bonDias_;
  bool cheio_ = false;
  bool primeiraSo_ = false;  // the first instalment held only the pro rata
  ContratoLocacaoCalculado res_;
};

}  // namespace

ContratoLocacaoCalculado CalcularContratoLocacao(const DadosContratoLocacao& d, const ImovelLocacao& imovel) {
  return CalculoLocacao(d, imovel).Calcular();
}

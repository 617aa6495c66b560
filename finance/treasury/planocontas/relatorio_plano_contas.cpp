#include "finance/treasury/planocontas/relatorio_plano_contas.h"

#include <QHash>
#include <QMultiHash>
#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "finance/treasury/planocontas/fontes_plano_contas.h"
#include "foundation/datas/datas.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"

namespace {

constexpr int kPassosArvorePlano = 100;

QString DataPlano(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// The period columns, and which date of a value decides its column.
void CriarColunasPlano(FiltrosPlanoContas& f, ResultadoPlanoContas& res, const QString& emiIni, const QString& emiFim,
                       const QString& pagIni, const QString& pagFim, const QString& venIni, const QString& venFim,
                       QString& camDat) {
  camDat = QStringLiteral("DatEmi");
  if (!f.resumoMensal && !f.resumoAnual) return;
  QDate inicio = DataValidaPlanoContas(emiIni) ? ConverterData(emiIni) : QDate(3000, 12, 31);
  QDate fim = DataValidaPlanoContas(emiFim) ? ConverterData(emiFim) : QDate(1000, 1, 1);
  auto alargar = [&](const QString& ini, const QString& fi, const char* campo) {
    if (!DataValidaPlanoContas(ini) || !DataValidaPlanoContas(fi)) return;
    inicio = std::min(inicio, ConverterData(ini));
    fim = std::max(fim, ConverterData(fi));
    camDat = QLatin1String(campo);
  };
  alargar(pagIni, pagFim, "DatPag");
  alargar(venIni, venFim, "DatVen");
  if (f.resumoMensal) {
    if (std::abs(inicio.daysTo(fim)) >= 3700) {
      ExibirMensagem(QStringLiteral("Resumo mensal cancelado"),
                     QStringLiteral("A opção de resumo mensal não será processada pois o intervalo de datas "
                                    "selecionado é muito grande"),
                     4, 1);
      f.resumoMensal = false;
      return;
    }
    res.mensal = true;
    for (QDate m(inicio.year(), inicio.month(), 1); m <= fim; m = m.addMonths(1))
      res.colunas << QStringLiteral("Ano") + m.toString(QStringLiteral("MMyyyy"));
    return;
  }
  for (int ano = inicio.year(); ano <= fim.year(); ++ano) res.colunas << QStringLiteral("Ano") + QString::number(ano);
}

QString ColunaDaData(const ResultadoPlanoContas& res, const QDate& d) {
  if (!d.isValid()) return {};
  return QStringLiteral("Ano") + d.toString(res.mensal ? QStringLiteral("MMyyyy") : QStringLiteral("yyyy"));
}

// The row a value goes to: in a summary the account's own, in a detailed
// result a new one.
class LinhasPlano {
public:
  LinhasPlano(ResultadoPlanoContas& res, bool detalhado) : res_(res), detalhado_(detalhado) {
    for (size_t i = 0; i < res_.linhas.size(); ++i)
      if (!indice_.contains(res_.linhas[i].codPlaCon)) indice_.insert(res_.linhas[i].codPlaCon, int(i));
    for (int i = 0; i < res_.colunas.size(); ++i) colunas_.insert(res_.colunas[i], i);
  }
  LinhaPlanoContas& Para(int codPlaCon, const CadastrosRelPlaCon& cad) {
    if (!detalhado_) {
      const auto it = indice_.constFind(codPlaCon);
      if (it != indice_.constEnd()) return res_.linhas[size_t(*it)];
      indice_.insert(codPlaCon, int(res_.linhas.size()));
    }
    LinhaPlanoContas l;
    l.codPlaCon = codPlaCon;
    if (const ContaRelPlaCon* c = cad.Conta(codPlaCon)) l.codSeq = c->codSeq, l.plaCon = c->nome;
    l.periodos = QList<Decimal>(res_.colunas.size());
    res_.linhas.push_back(l);
    return res_.linhas.back();
  }
  void SomarPeriodo(LinhaPlanoContas& l, const QDate& d, const Decimal& v) const {
    const auto it = colunas_.constFind(ColunaDaData(res_, d));
    if (it != colunas_.constEnd()) l.periodos[*it] += v;
  }
  bool Detalhado() const { return detalhado_; }

private:
  ResultadoPlanoContas& res_;
  bool detalhado_;
  QHash<int, int> indice_;
  QHash<QString, int> colunas_;
};

TotalPlanoContas& TotalPorChave(std::vector<TotalPlanoContas>& lista, const QString& chave) {
  for (TotalPlanoContas& t : lista)
    if (t.chave == chave) return t;
  lista.push_back({chave, {}, {}});
  return lista.back();
}

std::optional<int> InteiroDigitadoPlano(const QString& texto) {
  bool ok = false;
  const int n = texto.trimmed().toInt(&ok);
  return ok ? std::optional<int>(n) : std::nullopt;
}

// The walk of the typed cost centre's subtree.  False when the allocation's
// centre does not lie under it.
bool CentroPassaPlano(const FiltrosPlanoContas& f, const CadastrosRelPlaCon& cad, const AlocacaoRelPlaCon& a, bool pagar,
                      ResultadoPlanoContas& res) {
  const std::optional<int> alvo = InteiroDigitadoPlano(f.centroCusto);
  if (!alvo || a.codCenCus == 0) return false;
  int atual = a.codCenCus;
  for (int passo = 0; passo < kPassosArvorePlano; ++passo) {
    if (atual == *alvo) return true;
    const CentroRelPlaCon* c = cad.Centro(atual);
    if (!c) {
      ExibirMensagem(QStringLiteral("Erro ao localizar centro de custo"),
                     (pagar ? QStringLiteral("A conta a pagar ") : QStringLiteral("A conta a receber ")) +
                         QString::number(a.codMov) +
                         QStringLiteral(" está com centro de custo incorreto, favor abrir essa conta e corrigir"),
                     1, 1);
      res.erro = true;
      return true;
    }
    if (c->pai == 0) return false;
    atual = c->pai;
  }
  ExibirMensagem(QStringLiteral("Erro no cadastro do centro de custo"),
                 QStringLiteral("Favor verificar o centro de custo ") + QString::number(atual) +
                     QStringLiteral(" talvez ele pertença a um centro de custo pai incorreto"),
                 1, 1);
  return false;
}

enum class ContaFiltro { Passa, NaoPassa, Abortar };

// The walk up the typed account's subtree.  An account that is its own
// parent stops the run; a longer loop ends the walk after as many steps as
// the cost centres take.
ContaFiltro ContaPassaPlano(const FiltrosPlanoContas& f, const CadastrosRelPlaCon& cad, int codPlaCon) {
  int atual = codPlaCon;
  for (int passo = 0; passo < kPassosArvorePlano; ++passo) {
    if (atual == f.codPlaCon) return ContaFiltro::Passa;
    const ContaRelPlaCon* c = cad.Conta(atual);
    if (!c || c->pai == 0) return ContaFiltro::NaoPassa;
    if (c->pai == c->cod) {
      ExibirMensagem(QStringLiteral("Erro no Plano de Contas"),
                     QStringLiteral("O Plano de Contas ") + c->nome +
                         QStringLiteral(" está com o plano de contas pai incorreto, favor abrir o Cadastro de Plano "
                                        "de Contas e corrigir."),
                     1, 1);
      return ContaFiltro::Abortar;
    }
    atual = c->pai;
  }
  return ContaFiltro::NaoPassa;
}

bool AlocacaoPassaPlano(const FiltrosPlanoContas& f, const AlocacaoRelPlaCon& a) {
  if (!f.venda.trimmed().isEmpty() && InteiroDigitadoPlano(f.venda) != a.codPedSai) return false;
  const std::optional<int> etapa = InteiroDigitadoPlano(f.etapa);
  return !etapa || *etapa == a.codEtaPro;
}

void ReunirParcelasPlano(FiltrosPlanoContas& f, const DatasRelPlaCon& datas, bool pagar, const CadastrosRelPlaCon& cad,
                         const QString& camDat, LinhasPlano& linhas, ResultadoPlanoContas& res) {
  const Decimal sinal = pagar ? Decimal(-1) : Decimal(1);
  const FonteRelPlaCon fonte = LerParcelasPlano(f, datas, pagar);
  for (const ParcelaRelPlaCon& p : fonte.parcelas) {
    if (res.erro || res.abortado) return;
    const Decimal total = fonte.totais.value(p.codConta);
    const auto alocacoes = fonte.alocacoes.constFind(p.codConta);
    if (alocacoes == fonte.alocacoes.constEnd()) continue;
    for (const AlocacaoRelPlaCon& a : *alocacoes) {
      if (!f.centroCusto.trimmed().isEmpty() && !CentroPassaPlano(f, cad, a, pagar, res)) continue;
      if (f.codPlaCon != 0) {
        const ContaFiltro c = ContaPassaPlano(f, cad, a.codPlaCon);
        if (c == ContaFiltro::Abortar) {
          res.abortado = true;
          return;
        }
        if (c == ContaFiltro::NaoPassa) continue;
      }
      if (!AlocacaoPassaPlano(f, a)) continue;
      if (res.erro) break;
      if (a.codMov == 0) {
        ExibirMensagem(QStringLiteral("Não pode consultar."), QStringLiteral("Verificar plano de contas "), 1, 1);
        res.abortado = true;
        return;
      }
      if (!cad.Conta(a.codPlaCon)) {
        ExibirMensagem(QStringLiteral("Plano de Contas não encontrado"),
                       (pagar ? QStringLiteral("A conta a pagar ") : QStringLiteral("A conta a receber ")) +
                           QString::number(p.codConta) +
                           QStringLiteral(" está com plano de contas incorreto, favor abrir essa conta e corrigir"),
                       1, 1);
        continue;
      }
      LinhaPlanoContas& l = linhas.Para(a.codPlaCon, cad);
      const Decimal v = total == Decimal() ? Decimal() : a.val * p.valor / total * sinal;
      if (linhas.Detalhado()) {
        l.codPag = p.codConta, l.doc = p.doc, l.datEmi = p.datEmi, l.codCat = p.codCat, l.obs = p.obs;
        l.datVen = p.datVen, l.datPag = p.datPag, l.numPar = p.numPar, l.pag = p.pag;
        l.tipDoc = pagar ? QStringLiteral(" Pagar") : QStringLiteral(" Receber");
        l.forn = p.fantasia;
      }
      l.val += v;
      if (f.verContas && p.contaBancaria != 0) {
        TotalPlanoContas& t = TotalPorChave(res.totConta, QString::number(p.contaBancaria));
        (pagar ? t.valPag : t.valRec) += v;
      }
      if (const CentroRelPlaCon* c = cad.Centro(a.codCenCus)) {
        if (linhas.Detalhado()) l.codCenCus = c->cod, l.cenCus = c->nome;
        TotalPorChave(res.totCentro, c->nome).valRec += v;
      }
      const QDate quando = camDat == QLatin1String("DatPag") ? p.datPag
                           : camDat == QLatin1String("DatVen") ? p.datVen
                                                               : p.datEmi;
      linhas.SomarPeriodo(l, quando, v);
      (pagar ? res.somDes : res.somRec) += v;
    }
  }
}

void ReunirChequesPlano(const FiltrosPlanoContas& f, const DatasRelPlaCon& datas, bool emitidos, const CadastrosRelPlaCon& cad,
                        LinhasPlano& linhas, ResultadoPlanoContas& res) {
  const Decimal sinal = emitidos ? Decimal(-1) : Decimal(1);
  const auto centro = InteiroDigitadoPlano(f.centroCusto);
  for (const ChequeRelPlaCon& ch : LerChequesPlano(f, datas, emitidos)) {
    for (const ParcelaRelPlaCon& p : ch.parcelas) {
      for (const AlocacaoRelPlaCon& a : ch.alocacoes.value(p.codConta)) {
        if (!f.centroCusto.trimmed().isEmpty() && (!centro || a.codCenCus != *centro)) continue;
        if (f.codPlaCon != 0 && a.codPlaCon != f.codPlaCon) continue;
        LinhaPlanoContas& l = linhas.Para(a.codPlaCon, cad);
        l.codPag = p.codConta;
        l.codCenCus = a.codCenCus;
        if (const CentroRelPlaCon* c = cad.Centro(a.codCenCus)) l.cenCus = c->nome;
        const Decimal total = ch.totais.value(p.codConta);
        const Decimal v = total == Decimal() ? Decimal() : a.val * p.valor / total * ch.fator * sinal;
        l.val += v;
        (emitidos ? res.somDes : res.somRec) += v;
        l.forn = p.fantasia;
        l.doc = emitidos && f.docCheque ? ch.conta + u'-' + ch.numero : p.doc;
        l.datEmi = p.datEmi;
        l.datVen = ch.datPre;
        l.datPag = ch.compensado ? ch.datCon : QDate();
        l.numPar = ch.parcelas.size() == 1 ? p.numPar : QStringLiteral("N");
        l.codCat = p.codCat;
        l.obs = p.obs;
        l.pag = ch.compensado ? 1 : 0;
      }
    }
  }
}

void ReunirRequisicoesPlano(const FiltrosPlanoContas& f, const QString& inicio, const QString& fim,
                            const CadastrosRelPlaCon& cad, LinhasPlano& linhas, ResultadoPlanoContas& res) {
  for (const RequisicaoRelPlaCon& r : LerRequisicoesPlano(f, inicio, fim)) {
    // Neither an entry nor an exit: no direction to count it in.
    if (r.entSai != QLatin1String("E") && r.entSai != QLatin1String("S")) continue;
    res.nomCodPlaCon = r.contaDoItem ? QStringLiteral("CodPlaConIteReqMat") : QStringLiteral("CodPlaConReqMat");
    LinhaPlanoContas& l = linhas.Para(r.codPlaCon, cad);
    l.codPag = 0;
    l.codCenCus = r.codCenCus;
    if (const CentroRelPlaCon* c = cad.Centro(r.codCenCus)) l.cenCus = c->nome;
    const Decimal v = r.entSai == QLatin1String("E") ? r.valor : -r.valor;
    l.val += v;
    linhas.SomarPeriodo(l, r.dat, v);
    res.somDes += v;
    l.forn = QStringLiteral("Requisição de Materiais");
    l.codReqMat = r.cod;
    l.doc = QStringLiteral("Req");
    l.datEmi = l.datVen = l.datPag = r.dat;
    l.numPar = QStringLiteral("0");
    l.codCat = 0;
    l.pag = 0;
    l.obs.clear();
    l.tipDoc = QStringLiteral("Req. Materiais");
  }
}

void RolarContaPlano(ResultadoPlanoContas& res, const QMultiHash<int, int>& filhos, int i, int nivel,
                     QSet<int>& visitadas) {
  LinhaPlanoContas& conta = res.linhas[size_t(i)];
  visitadas.insert(i);
  Decimal soma;
  QList<Decimal> periodos(conta.periodos.size());
  for (int filho : filhos.values(conta.codPlaCon)) {
    if (visitadas.contains(filho)) continue;
    RolarContaPlano(res, filhos, filho, nivel + 1, visitadas);
    const LinhaPlanoContas& c = res.linhas[size_t(filho)];
    soma += c.val;
    for (int k = 0; k < periodos.size() && k < c.periodos.size(); ++k) periodos[k] += c.periodos[k];
  }
  LinhaPlanoContas& a = res.linhas[size_t(i)];
  a.val += soma;
  for (int k = 0; k < periodos.size(); ++k) a.periodos[k] += periodos[k];
  a.niv = nivel;
}

}  // namespace

bool DataValidaPlanoContas(const QString& texto) { return ValidarData(texto); }

void ConsultarPlanoContas(FiltrosPlanoContas& f, const QString& emiIni, const QString& emiFim, const QString& pagIni,
                          const QString& pagFim, const QString& venIni, const QString& venFim,
                          ResultadoPlanoContas& res) {
  const Decimal salAnt = res.salAnt;
  res = ResultadoPlanoContas();
  res.salAnt = salAnt;
  QString camDat;
  CriarColunasPlano(f, res, emiIni, emiFim, pagIni, pagFim, venIni, venFim, camDat);
  const CadastrosRelPlaCon cad = LerCadastrosPlano();
  if (!f.detalhado) {
    for (const ContaRelPlaCon& c : cad.Contas()) {
      LinhaPlanoContas l;
      l.codPlaCon = c.cod, l.codPlaConMas = c.pai, l.plaCon = c.nome, l.codSeq = c.codSeq;
      l.periodos = QList<Decimal>(res.colunas.size());
      res.linhas.push_back(l);
    }
  }
  LinhasPlano linhas(res, f.detalhado);
  const DatasRelPlaCon datas{emiIni, emiFim, pagIni, pagFim, venIni, venFim};
  ReunirParcelasPlano(f, datas, true, cad, camDat, linhas, res);
  if (res.abortado) return;
  if (!res.erro) ReunirParcelasPlano(f, datas, false, cad, camDat, linhas, res);
  if (res.erro || res.abortado) return;
  if (DataValidaPlanoContas(f.requisicaoIni)) {
    const QString antes = QStringLiteral("01/01/1900");
    const bool abertura = emiIni == antes || venIni == antes || pagIni == antes;
    ReunirRequisicoesPlano(f, abertura ? antes : f.requisicaoIni,
                           abertura ? DataPlano(ConverterData(f.requisicaoIni).addDays(-1)) : f.requisicaoFim, cad,
                           linhas, res);
  }
  if (f.usarCheques) {
    ReunirChequesPlano(f, datas, true, cad, linhas, res);
    ReunirChequesPlano(f, datas, false, cad, linhas, res);
  }
  if (res.linhas.empty())
    ExibirMensagem(QStringLiteral("Consultando"), QStringLiteral("Não existe informação para esse filtro"), 4, 1);
}

bool ExecutarPlanoContas(FiltrosPlanoContas& f, ResultadoPlanoContas& res) {
  res = ResultadoPlanoContas();
  if (f.imobiliario && !VerificarCategoriaPermitida(f.categorias.trimmed(), f.categoriasPermitidas, false))
    return false;
  if (!f.centroCusto.trimmed().isEmpty() && !CentroExistePlano(f.centroCusto)) {
    ExibirMensagem(QStringLiteral("Erro Centro de Custo"), QStringLiteral("Não foi informado o Centro de Custo corretamente"),
                   1, 1);
    return false;
  }
  if (f.saldoAnterior) {
    const bool emi = DataValidaPlanoContas(f.emissaoIni), pag = DataValidaPlanoContas(f.pagamentoIni),
               ven = DataValidaPlanoContas(f.vencimentoIni);
    if (int(emi) + int(pag) + int(ven) > 1) {
      ExibirMensagem(QStringLiteral("Informação incoerente"),
                     QStringLiteral("Não é possivel usar o Saldo Anterior filtrando com mais de uma data"), 4, 1);
      return false;
    }
    // Nothing lies before a period without a start: the opening balance stays 0.
    if (emi || pag || ven) {
      const QString ini = QStringLiteral("01/01/1900");
      auto vespera = [](const QString& d) { return DataPlano(ConverterData(d).addDays(-1)); };
      ConsultarPlanoContas(f, emi ? ini : QString(), emi ? vespera(f.emissaoIni) : QString(), pag ? ini : QString(),
                           pag ? vespera(f.pagamentoIni) : QString(), ven ? ini : QString(),
                           ven ? vespera(f.vencimentoIni) : QString(), res);
      Decimal saldo;
      for (const LinhaPlanoContas& l : res.linhas) saldo += l.val;
      res.salAnt = saldo;
    }
  }
  ConsultarPlanoContas(f, f.emissaoIni, f.emissaoFim, f.pagamentoIni, f.pagamentoFim, f.vencimentoIni,
                       f.vencimentoFim, res);
  return true;
}

bool PreencheNivel(ResultadoPlanoContas& res) {
  QMultiHash<int, int> filhos;
  for (size_t i = 0; i < res.linhas.size(); ++i)
    if (res.linhas[i].codPlaConMas != 0) filhos.insert(res.linhas[i].codPlaConMas, int(i));
  QSet<int> visitadas;
  for (size_t i = 0; i < res.linhas.size(); ++i) {
    const LinhaPlanoContas& l = res.linhas[i];
    if (l.codPlaConMas != 0) continue;
    if (l.codPlaCon == 0) {
      ExibirMensagem(QStringLiteral("Não pode consultar."),
                     l.tipDoc == QLatin1String("Req. Materiais")
                         ? QStringLiteral("A ") + l.tipDoc + u' ' + QString::number(l.codReqMat) +
                               QStringLiteral(" está com erro no plano de contas.")
                         : QStringLiteral("O documento") + l.tipDoc + u' ' + QString::number(l.codPag) +
                               QStringLiteral(" está com erro no plano de contas."),
                     1, 1);
      return false;
    }
    RolarContaPlano(res, filhos, int(i), 1, visitadas);
  }
  return true;
}

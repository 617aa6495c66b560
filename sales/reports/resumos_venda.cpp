#include "sales/reports/resumos_venda.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <set>

namespace {
Decimal ParticipacaoRV(const Decimal& valor, const Decimal& total) {
  return total == Decimal() ? Decimal() : valor * Decimal(100) / total;
}

void ParticipacoesRV(std::vector<TotalGrupo>& grupos) {
  Decimal total;
  for (const TotalGrupo& g : grupos) total += g.valVen;
  for (TotalGrupo& g : grupos) g.porCon = ParticipacaoRV(g.valVen, total);
  std::stable_sort(grupos.begin(), grupos.end(),
                   [](const TotalGrupo& a, const TotalGrupo& b) { return b.porCon < a.porCon; });
}

std::vector<TotalGrupo> AgruparRV(const VendasRelatorio& vendas,
                                  const std::function<std::pair<QString, QString>(const VendaRelatorio&)>& chave) {
  std::vector<TotalGrupo> grupos;
  QHash<QString, size_t> onde;
  for (const VendaRelatorio& v : vendas) {
    const auto [k, uf] = chave(v);
    const QString id = k + QChar(0x1f) + uf;
    auto it = onde.find(id);
    if (it == onde.end()) {
      it = onde.insert(id, grupos.size());
      grupos.push_back({k, uf, {}, {}});
    }
    grupos[*it].valVen += v.valLiq;
  }
  ParticipacoesRV(grupos);
  return grupos;
}
}  // namespace

std::vector<TotalGrupo> TotaisPorGrupo(const VendasRelatorio& vendas,
                                       const std::function<QString(const VendaRelatorio&)>& chave) {
  return AgruparRV(vendas, [&](const VendaRelatorio& v) { return std::make_pair(chave(v), QString()); });
}

std::vector<TotalGrupo> TotaisPorCidade(const VendasRelatorio& vendas) {
  return AgruparRV(vendas, [](const VendaRelatorio& v) { return std::make_pair(v.cid, v.uf); });
}

int ArredondarParMeio(int n, int numerador, int denominador) {
  const long long produto = static_cast<long long>(n) * numerador;
  const long long inteiro = produto / denominador, resto = produto % denominador;
  if (2 * resto > denominador) return static_cast<int>(inteiro + 1);
  if (2 * resto == denominador) return static_cast<int>(inteiro % 2 == 0 ? inteiro : inteiro + 1);
  return static_cast<int>(inteiro);
}

std::vector<ContribuicaoCliente> ContribuicaoPorCliente(const VendasRelatorio& vendas) {
  std::vector<ContribuicaoCliente> linhas;
  QHash<QString, size_t> onde;
  Decimal soma;
  for (const VendaRelatorio& v : vendas) {
    auto it = onde.find(v.fan);
    if (it == onde.end()) {
      it = onde.insert(v.fan, linhas.size());
      linhas.push_back({v.fan, {}, {}, {}});
    }
    const Decimal contribuicao = v.valLiq - v.custoItens;
    linhas[*it].valCon += contribuicao;
    soma += contribuicao;
  }
  std::stable_sort(linhas.begin(), linhas.end(),
                   [](const ContribuicaoCliente& a, const ContribuicaoCliente& b) { return b.valCon < a.valCon; });
  const int n = static_cast<int>(linhas.size());
  const int limiteA = ArredondarParMeio(n, 1, 5), limiteB = ArredondarParMeio(n, 1, 2);
  for (int p = 1; p <= n; ++p) {
    ContribuicaoCliente& c = linhas[p - 1];
    const int r = n - p + 1;
    c.cla = limiteA >= r ? QStringLiteral("A") : limiteB >= r ? QStringLiteral("B") : QStringLiteral("C");
    c.porCon = ParticipacaoRV(c.valCon, soma);
  }
  return linhas;
}

QString NomeMesRelatorio(int mes) {
  static const char* const nomes[] = {"01 - Janeiro", "02 - Fevereiro", "03 - Março",    "04 - Abril",
                                      "05 - Maio",    "06 - Junho",     "07 - Julho",    "08 - Agosto",
                                      "09 - Setembro", "10 - Outubro",  "11 - Novembro", "12 - Dezembro"};
  if (mes < 1 || mes > 12) return {};
  return QString::fromUtf8(nomes[mes - 1]);
}

TotaisMesAno TotaisPorMesAno(const VendasRelatorio& vendas, int anoInicial, int anoFinal) {
  TotaisMesAno t;
  for (const VendaRelatorio& v : vendas)
    if (v.dat.isValid()) anoFinal = std::max(anoFinal, v.dat.year());
  for (int ano = anoInicial; ano <= anoFinal; ++ano) t.anos << ano;
  std::map<int, QList<Decimal>> meses;
  for (const VendaRelatorio& v : vendas) {
    if (!v.dat.isValid() || v.dat.year() < anoInicial) continue;
    QList<Decimal>& valores = meses[v.dat.month()];
    if (valores.isEmpty()) valores = QList<Decimal>(t.anos.size());
    valores[v.dat.year() - anoInicial] += v.valLiq;
  }
  for (const auto& [mes, valores] : meses) t.linhas.append({NomeMesRelatorio(mes), valores});
  return t;
}

int HoraDaVenda(const VendaRelatorio& v) {
  const int hora = v.hor.left(2).toInt();
  return hora >= 0 && hora < 24 ? hora : 0;
}

std::vector<FluxoHora> FluxoPorHora(const VendasRelatorio& vendas) {
  std::vector<FluxoHora> horas(24);
  for (int h = 0; h < 24; ++h)
    horas[h].perVen = QStringLiteral("%1:01 - %2:00").arg(h, 2, 10, QChar(u'0')).arg(h + 1, 2, 10, QChar(u'0'));
  for (const VendaRelatorio& v : vendas) ++horas[HoraDaVenda(v)].numVen;
  return horas;
}

std::vector<TotalTipo> VendasPorCliente(const VendasRelatorio& vendas) {
  std::map<int, int> porCliente;
  for (const VendaRelatorio& v : vendas) ++porCliente[v.codCli];
  int q = 0, s = 0;
  for (const auto& [cliente, n] : porCliente) {
    if (n == 1) ++q;
    else s += n;
  }
  std::vector<TotalTipo> linhas = {{QStringLiteral("Total de vendas"), Decimal(q + s)},
                                   {QStringLiteral("Compraram apenas uma vez"), Decimal(q)},
                                   {QStringLiteral("Compraram mais de uma vez"), Decimal(s)}};
  if (q + s > 0)
    linhas.push_back({QStringLiteral("Taxa de Retorno %"), Decimal(q) * Decimal(100) / Decimal(q + s)});
  return linhas;
}

QStringList CondensarComandas(const QStringList& numeros) {
  QStringList linhas;
  bool vazia = false;
  std::set<long long> inteiros;
  QStringList invalidas;
  for (const QString& bruto : numeros) {
    const QString n = bruto.trimmed();
    bool ok = false;
    const long long valor = n.toLongLong(&ok);
    if (n.isEmpty()) vazia = true;
    else if (ok) inteiros.insert(valor);
    else if (!invalidas.contains(n)) invalidas << n;
  }
  if (vazia) linhas << QStringLiteral("Vazia");
  invalidas.sort();
  for (const QString& n : invalidas) linhas << QStringLiteral("Inválida ") + n;
  for (auto it = inteiros.begin(); it != inteiros.end();) {
    const long long primeiro = *it;
    long long ultimo = primeiro;
    for (++it; it != inteiros.end() && *it == ultimo + 1; ++it) ultimo = *it;
    linhas << (primeiro == ultimo ? QString::number(primeiro)
                                  : QString::number(primeiro) + u' ' + QString::number(ultimo));
  }
  return linhas;
}

std::vector<TotalDia> TotaisPorDia(const VendasRelatorio& vendas) {
  std::map<QDate, TotalDia> dias;
  for (const VendaRelatorio& v : vendas) {
    TotalDia& d = dias[v.dat];
    d.dat = v.dat;
    d.valBru += v.valBru;
    d.valLiq += v.valLiq;
  }
  std::vector<TotalDia> linhas;
  for (const auto& [dia, total] : dias) linhas.push_back(total);
  return linhas;
}

DivisaoClientes DividirClientes(std::vector<TotalGrupo> clientes) {
  std::stable_sort(clientes.begin(), clientes.end(),
                   [](const TotalGrupo& a, const TotalGrupo& b) { return b.valVen < a.valVen; });
  Decimal total, menores;
  for (const TotalGrupo& c : clientes) total += c.valVen;
  const Decimal decimo = total / Decimal(10);
  DivisaoClientes d;
  for (const TotalGrupo& c : clientes) {
    if (c.valVen + menores < decimo) {
      menores += c.valVen;
      d.menor.push_back(c);
    } else {
      d.maior.push_back(c);
    }
  }
  return d;
}

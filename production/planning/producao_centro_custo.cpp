#include "production/planning/producao_centro_custo.h"

#include <QMap>
#include <algorithm>

#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"

namespace {

// Sums of one reference in one order and cost centre.
struct tSomQuaTam {
  int Rec = 0, Env = 0;
};

struct TSomPedPro {
  int Ori = 0, Des = 0, Pag = 0, APag = 0, Imp = 0;
  Decimal Val;
  int CodIteVal = 0;   // the entering item Val was taken from
  QString Obs, Mer;
  QMap<QString, tSomQuaTam> StrSomQuaTam;
};

struct TSomPorMes {
  int Ori = 0, Des = 0, Pag = 0, APag = 0;
  Decimal ValPag, ValAPag;
};

// The running sums of a cost centre, or of the whole report.
struct SomaCentroProCen {
  int ent = 0, sai = 0, pago = 0, apagar = 0;
  Decimal valFal, valPag, valAPag;
  void Somar(const TSomPedPro& p) {
    ent += p.Des, sai += p.Ori, pago += p.Pag, apagar += p.APag;
    valAPag += Decimal(p.APag) * p.Val, valPag += Decimal(p.Pag) * p.Val, valFal += Decimal(p.Des - p.Ori) * p.Val;
  }
  void Somar(const SomaCentroProCen& s) {
    ent += s.ent, sai += s.sai, pago += s.pago, apagar += s.apagar;
    valFal += s.valFal, valPag += s.valPag, valAPag += s.valAPag;
  }
};

// One line of a transfer's grid: a reference at one unit value.
struct LinhaGradeProCen {
  QString codBar;
  int codPad = 0;
  Decimal unitario, qua;
  QMap<QString, int> tamanhos;
};

QString Inteiro4ProCen(int n) { return QStringLiteral("%1").arg(n, 4); }
QString DinheiroProCen(const char* formato, const Decimal& v) { return FormatarValorItem(QString::fromLatin1(formato), v); }
int PecasProCen(const Decimal& q) { return static_cast<int>(q.Arredondar(0).ParaDouble()); }

class ExecucaoProCen {
public:
  ExecucaoProCen(tRelSof1& r, const OpcoesProCen& o, const DadosProCen& d, const std::function<bool(int)>& continuar)
      : r_(r), o_(o), d_(d), w_(LarguraRelProCen(o.imprimirTamanhos)), continuar_(continuar) {
    for (const LinhaProCen& l : d.linhas)
      if (LinhaLidaProCen(o, l)) linhas_ << l;
  }
  ResultadoProCen Rodar();

private:
  int& Linha() { return r_.texto.LinhaAtualTexto; }
  void Cabecalho();
  void SaltarSeDevido() {
    if (r_.texto.EjetarPagina) Saltar();
  }
  void Saltar() {
    r_.EjectTexto();
    Cabecalho();
  }
  void TitulosTransferencias();
  void CabecalhoCentro(const LinhaProCen& l);
  QList<LinhaGradeProCen> SomarItens(const LinhaProCen& l, QString& ultimaRef);
  void LinhaTransferencia(const LinhaProCen& l);
  void LinhasGrade(const LinhaProCen& l, const QList<LinhaGradeProCen>& grade, bool suprimido);
  void FecharLinha(const LinhaProCen& l, const LinhaProCen* depois, SomaCentroProCen& centro, SomaCentroProCen& geral);
  void ResumoProduto(const LinhaProCen& l, const QString& ref, const TSomPedPro& p);
  bool Deixado(const TSomPedPro& p) const;
  void SomasCentro(const QString& legenda, const SomaCentroProCen& s, int linha);
  void TabelaMeses();
  void TitulosMeses();
  void ImprimirTamanhos(int linha, const QStringList& tamanhos, const QMap<QString, int>& quantidades);
  void LinhaMes(const QString& rotulo, const TSomPorMes& m);

  tRelSof1& r_;
  const OpcoesProCen& o_;
  const DadosProCen& d_;
  const int w_;
  const std::function<bool(int)>& continuar_;
  QList<LinhaProCen> linhas_;
  QStringList ordemProdutos_;
  QHash<QString, TSomPedPro> produtos_;
  QMap<QString, TSomPorMes> meses_;   // sorted as text
  QStringList tamanhosCabecalho_;     // the sizes of the order's heading
  ResultadoProCen res_;
};

void ExecucaoProCen::Cabecalho() {
  int& linha = Linha();
  linha = ImprimirCabecalhoTexto(r_, o_.titulo, w_ - 21, w_ - 6);
  r_.ImprimeTexto(1, ++linha, QString(w_, u'-'));
  for (const QString& f : o_.filtros) r_.ImprimeTexto(1, ++linha, f);
  r_.ImprimeTexto(1, ++linha, QString(w_, u'='));
}

void ExecucaoProCen::TitulosTransferencias() {
  if (r_.texto.EjetarPagina || Linha() > 59) Saltar();
  const std::pair<int, const char*> t[] = {{1, "O.P."},  {6, "Transf"}, {13, "Tip"},   {17, "Data"},  {26, "Pag"},
                                           {30, "DataPgto"}, {39, "Refer"}, {60, "Qtde"}, {66, "Preco"}, {76, "Total"}};
  const int linha = ++Linha();
  for (const auto& [c, texto] : t) r_.ImprimeTexto(c, linha, QString::fromLatin1(texto));
  if (o_.imprimirTamanhos) {
    r_.ImprimeTexto(82, linha, QStringLiteral("Cor"));
    for (qsizetype i = 0; i < tamanhosCabecalho_.size(); ++i)
      r_.ImprimeTexto(100 + 5 * int(i), linha, tamanhosCabecalho_[i].rightJustified(5));
  }
  r_.ImprimeTexto(1, ++Linha(), QString());
}

void ExecucaoProCen::ImprimirTamanhos(int linha, const QStringList& tamanhos, const QMap<QString, int>& quantidades) {
  if (!o_.usaTamanhos) return;
  for (qsizetype i = 0; i < tamanhos.size(); ++i)
    r_.ImprimeTexto(100 + 5 * int(i), linha,
                    quantidades.contains(tamanhos[i]) ? QString::number(quantidades[tamanhos[i]]).rightJustified(5)
                                                      : QStringLiteral("   "));
}

void ExecucaoProCen::CabecalhoCentro(const LinhaProCen& l) {
  SaltarSeDevido();
  r_.ImprimeTexto(1, ++Linha(), QString(w_, u'-'));
  r_.ImprimeTexto(1, ++Linha(), QStringLiteral("Centro de Custo: ") + QString::number(l.codCenCus) + QStringLiteral(" - ") + l.cenCus);
  r_.ImprimeTexto(1, ++Linha(), QString(w_, u'-'));
  ordemProdutos_.clear(), produtos_.clear();
}

// Sums the transfer's items into its references and its month; the grid
// lines (reference and unit value) in order of first appearance.
QList<LinhaGradeProCen> ExecucaoProCen::SomarItens(const LinhaProCen& l, QString& ultimaRef) {
  QList<LinhaGradeProCen> grade;
  const bool porMes = o_.tipo == TipoRelProCen::PorMes;
  TSomPorMes* mes = nullptr;
  if (porMes)
    mes = &meses_[QString::number(l.codCenCus) + u'-' + l.dat.toString(QStringLiteral("MM/yy"))];
  for (const ItemProCen& it : d_.itens.value(l.cod)) {
    ultimaRef = it.codBar;
    const Decimal unitario = l.saida ? Decimal() : it.val;
    const int cor = o_.imprimirTamanhos ? it.codPad : 0;
    auto g = std::find_if(grade.begin(), grade.end(), [&](const LinhaGradeProCen& x) {
      return x.codBar == it.codBar && x.codPad == cor && x.unitario == unitario;
    });
    if (g == grade.end()) g = grade.insert(grade.end(), {it.codBar, cor, unitario, Decimal(), {}});
    g->qua += it.qua;
    g->tamanhos[it.codTam] += PecasProCen(it.qua);
    if (!produtos_.contains(it.codBar)) ordemProdutos_ << it.codBar, produtos_[it.codBar].Mer = it.mer;
    TSomPedPro& p = produtos_[it.codBar];
    const int q = PecasProCen(it.qua);
    tSomQuaTam& tam = p.StrSomQuaTam[it.codTam];
    (l.saida ? tam.Rec : tam.Env) += q;
    if (l.saida) {
      p.Ori += q;
      if (porMes) {
        const Decimal v = d_.valoresMes.value(DadosProCen::ChaveValorMes(l.codPedPro, l.codCenCus, it.codMer));
        if (l.paga) mes->Pag += q, mes->ValPag += Decimal(q) * v;
        else mes->APag += q, mes->ValAPag += Decimal(q) * v;
        mes->Ori += q;
      }
      (l.paga ? p.Pag : p.APag) += q;
    } else {
      p.Des += q;
      if (p.Val == Decimal()) p.Val = it.val, p.CodIteVal = it.cod;
      else if (it.val != p.Val) p.Obs = QStringLiteral("Valor Diferente");
      if (porMes) mes->Des += q;
    }
    if (!porMes) p.Imp = o_.apenasAPagar && Decimal(p.APag) * p.Val == Decimal() ? 0 : 1;
  }
  return grade;
}

void ExecucaoProCen::LinhaTransferencia(const LinhaProCen& l) {
  const int linha = ++Linha();
  r_.ImprimeTexto(1, linha, QString::number(l.codPedPro));
  r_.ImprimeTexto(6, linha, QString::number(l.cod));
  r_.ImprimeTexto(13, linha, l.saida ? QStringLiteral("Sai") : QStringLiteral("Ent"));
  r_.ImprimeTexto(17, linha, l.dat.toString(QStringLiteral("dd/MM/yy")));
  if (!l.saida) return;
  r_.ImprimeTexto(26, linha, l.paga ? QStringLiteral("sim") : QStringLiteral("nao"));
  if (l.paga) r_.ImprimeTexto(30, linha, l.datPag.toString(QStringLiteral("dd/MM/yy")));
}

bool ExecucaoProCen::Deixado(const TSomPedPro& p) const {
  return (o_.semPendencias && p.APag == 0 && p.Des == p.Ori) || (o_.apenasAPagar && p.Imp == 0) || o_.apenasRecebidos;
}

void ExecucaoProCen::ResumoProduto(const LinhaProCen& l, const QString& ref, const TSomPedPro& p) {
  if (!r_.SeCabe(6)) Saltar();
  int linha = ++Linha();
  r_.ImprimeTexto(1, linha, QStringLiteral("O.P.: ") + QString::number(l.codPedPro));
  r_.ImprimeTexto(20, linha, QStringLiteral("Ent: ") + Inteiro4ProCen(p.Des));
  r_.ImprimeTexto(35, linha, QStringLiteral("Sai: ") + Inteiro4ProCen(p.Ori));
  r_.ImprimeTexto(50, linha, QStringLiteral("Falta: ") + Inteiro4ProCen(p.Des - p.Ori));
  r_.ImprimeTexto(64, linha, QStringLiteral(" VlrFal: ") + DinheiroProCen("%8n", Decimal(p.Des - p.Ori) * p.Val));
  linha = ++Linha();
  r_.ImprimeTexto(20, linha, QStringLiteral("Pag: ") + Inteiro4ProCen(p.Pag));
  r_.ImprimeTexto(34, linha, QStringLiteral("APag: ") + Inteiro4ProCen(p.APag));
  r_.ImprimeTexto(48, linha, QStringLiteral("VlrUnit: ") + DinheiroProCen("%n", p.Val));
  r_.ImprimeTexto(64, linha, QStringLiteral("VlrAPag: ") + DinheiroProCen("%8n", Decimal(p.APag) * p.Val));
  linha = ++Linha();
  r_.ImprimeTexto(1, linha, QStringLiteral("Ref.: ") + ref + QStringLiteral(" - ") + p.Mer);
  if (o_.imprimirTamanhos) {
    // "Detalhado" places them under its heading; the other types by the reference's own sizes.
    const QStringList tamanhos =
        o_.tipo == TipoRelProCen::Detalhado ? tamanhosCabecalho_ : o_.tamanhosReferencia.value(ref);
    QMap<QString, int> faltam;
    for (auto t = p.StrSomQuaTam.cbegin(); t != p.StrSomQuaTam.cend(); ++t) faltam[t.key()] = t->Env - t->Rec;
    ImprimirTamanhos(linha, tamanhos, faltam);
  }
  if (o_.visualizarPedido && l.codPedSai != 0) {
    linha = ++Linha();
    const QString rotulo = o_.pedidoDeVenda ? QStringLiteral("Pedido: ") : QStringLiteral("Venda: ");
    r_.ImprimeTexto(1, linha, rotulo);
    r_.ImprimeTexto(rotulo.size() + 2, linha, QString::number(l.codPedSai));
    r_.ImprimeTexto(25, linha, QStringLiteral("Cliente: "));
    r_.ImprimeTexto(35, linha, o_.clientes.value(l.codPedSai));
  }
  if (!p.Obs.isEmpty()) r_.ImprimeTexto(1, ++Linha(), QStringLiteral("Obs: ") + p.Obs);
  r_.ImprimeTexto(1, ++Linha(), QString(w_, u'-'));
}

void ExecucaoProCen::SomasCentro(const QString& legenda, const SomaCentroProCen& s, int linha) {
  r_.ImprimeTexto(1, linha, legenda);
  r_.ImprimeTexto(20, linha, QStringLiteral("Ent: ") + Inteiro4ProCen(s.ent));
  r_.ImprimeTexto(35, linha, QStringLiteral("Sai: ") + Inteiro4ProCen(s.sai));
  r_.ImprimeTexto(50, linha, QStringLiteral(" Falta: ") + Inteiro4ProCen(s.ent - s.sai));
  r_.ImprimeTexto(r_.texto.ColunaSeguinteTexto + 3, linha, QStringLiteral("$: ") + DinheiroProCen("%n", s.valFal));
  linha = Linha() + 2;
  r_.ImprimeTexto(20, linha, QStringLiteral("Pago: ") + QString::number(s.pago));
  r_.ImprimeTexto(r_.texto.ColunaSeguinteTexto + 3, linha, QStringLiteral("$: ") + DinheiroProCen("%n", s.valPag));
  r_.ImprimeTexto(50, linha, QStringLiteral("APagar: ") + Inteiro4ProCen(s.apagar));
  r_.ImprimeTexto(r_.texto.ColunaSeguinteTexto + 3, linha, QStringLiteral("$: ") + DinheiroProCen("%n", s.valAPag));
}

void ExecucaoProCen::TitulosMeses() {
  if (r_.texto.EjetarPagina || Linha() >= 60) Saltar();
  const std::pair<int, const char*> t[] = {{1, "Mês/Ano"},       {10, "     Ent"},       {20, "     Sai"},
                                           {30, "    Pago"},      {40, "    APag"},       {45, "     Vlr.Pago"},
                                           {60, "     Vlr.APag"}};
  const int linha = ++Linha();
  for (const auto& [c, texto] : t) r_.ImprimeTexto(c, linha, QString::fromUtf8(texto));
}

void ExecucaoProCen::LinhaMes(const QString& rotulo, const TSomPorMes& m) {
  const int linha = ++Linha();
  r_.ImprimeTexto(1, linha, rotulo);
  r_.ImprimeTexto(10, linha, QStringLiteral("%1").arg(m.Des, 8));
  r_.ImprimeTexto(20, linha, QStringLiteral("%1").arg(m.Ori, 8));
  r_.ImprimeTexto(30, linha, QStringLiteral("%1").arg(m.Pag, 8));
  r_.ImprimeTexto(40, linha, QStringLiteral("%1").arg(m.APag, 8));
  r_.ImprimeTexto(45, linha, DinheiroProCen("%13n", m.ValPag));
  r_.ImprimeTexto(60, linha, DinheiroProCen("%13n", m.ValAPag));
}

void ExecucaoProCen::TabelaMeses() {
  if (meses_.isEmpty()) return;
  const auto saltarMeses = [this] {
    if (!r_.texto.EjetarPagina) return;
    Saltar();
    TitulosMeses();
  };
  TitulosMeses();
  TSomPorMes centro, tabela;
  QString anterior;
  const auto somar = [](TSomPorMes& a, const TSomPorMes& m) {
    a.Ori += m.Ori, a.Des += m.Des, a.Pag += m.Pag, a.APag += m.APag, a.ValPag += m.ValPag, a.ValAPag += m.ValAPag;
  };
  for (auto it = meses_.cbegin(); it != meses_.cend(); ++it) {
    const QString c = it.key().section(u'-', 0, 0);
    if (it == meses_.cbegin() || c != anterior) {
      r_.ImprimeTexto(1, ++Linha(), QString(w_, u'-'));
      saltarMeses();
      const int linha = ++Linha();
      r_.ImprimeTexto(1, linha, QStringLiteral("Centro de Custo: ") + c);
      const QString nome = o_.nomesCentros.value(c.toInt());
      if (o_.nomesCentros.contains(c.toInt())) r_.ImprimeTexto(18 + c.size(), linha, QStringLiteral(" - ") + nome);
      saltarMeses();
      r_.ImprimeTexto(1, ++Linha(), QString(w_, u'-'));
      saltarMeses();
      centro = {};
    }
    anterior = c;
    somar(centro, *it);
    LinhaMes(it.key().section(u'-', 1), *it);
    res_.pecasAPagar += it->APag;
    saltarMeses();
    const auto proximo = std::next(it);
    if (proximo == meses_.cend() || proximo.key().section(u'-', 0, 0) != c) {
      Linha() += 1;
      LinhaMes(QStringLiteral("Total:"), centro);
      somar(tabela, centro);
    }
  }
  r_.ImprimeTexto(1, ++Linha(), QString(w_, u'-'));
  Linha() += 1;
  LinhaMes(QStringLiteral("Total:"), tabela);
}

void ExecucaoProCen::LinhasGrade(const LinhaProCen& l, const QList<LinhaGradeProCen>& grade, bool suprimido) {
  const bool detalhado = o_.tipo == TipoRelProCen::Detalhado;
  for (qsizetype k = 0; k < grade.size(); ++k) {
    const LinhaGradeProCen& g = grade[k];
    if (detalhado && !suprimido) {
      const int linha = k > 0 ? ++Linha() : Linha();
      r_.ImprimeTexto(39, linha, g.codBar);
      r_.ImprimeTexto(60, linha, QStringLiteral("%1").arg(PecasProCen(g.qua), 4));
      r_.ImprimeTexto(65, linha, DinheiroProCen("%6n", g.unitario));
      r_.ImprimeTexto(73, linha, DinheiroProCen("%8n", g.qua * g.unitario));
      // The colour and sizes of a transfer line belong to the detailed lines alone.
      if (o_.imprimirTamanhos && o_.usaCores) r_.ImprimeTexto(82, linha, o_.nomesCores.value(g.codPad));
      if (o_.imprimirTamanhos) ImprimirTamanhos(linha, tamanhosCabecalho_, g.tamanhos);
    }
    // Each reference is paid at its own unit value in this cost centre, as
    // its entering item holds it when the payment is written.
    if (l.saida && !l.paga) {
      const TSomPedPro& p = produtos_[g.codBar];
      res_.pagamento.append({true, l.codPedPro, l.cod, l.dat, g.qua, g.qua * p.Val, p.CodIteVal});
    }
    SaltarSeDevido();
  }
}

// After a line: when the next one (none after the last or a cancel) leaves
// the order, its products' summaries and sums; when it leaves the cost
// centre, the centre's sums.
void ExecucaoProCen::FecharLinha(const LinhaProCen& l, const LinhaProCen* depois, SomaCentroProCen& centro,
                                 SomaCentroProCen& geral) {
  if (depois && depois->codPedPro == l.codPedPro && depois->codCenCus == l.codCenCus) return;
  if (o_.tipo == TipoRelProCen::PorMes) return;
  if (o_.tipo == TipoRelProCen::Detalhado) r_.ImprimeTexto(1, ++Linha(), QString());
  for (const QString& ref : ordemProdutos_) {
    const TSomPedPro& p = produtos_[ref];
    if (Deixado(p)) continue;
    if (o_.tipo != TipoRelProCen::SomaGeral) ResumoProduto(l, ref, p);
    centro.Somar(p);
  }
  ordemProdutos_.clear(), produtos_.clear();
  if (depois && depois->codCenCus == l.codCenCus) return;
  if (!o_.apenasRecebidos) {
    Linha() += 2;
    SomasCentro(QStringLiteral("Soma ") + l.cenCus.left(12) + u':', centro, Linha());
    geral.Somar(centro);
  }
  res_.pecasAPagar += centro.apagar;
  centro = {};
}

ResultadoProCen ExecucaoProCen::Rodar() {
  const bool detalhado = o_.tipo == TipoRelProCen::Detalhado, porMes = o_.tipo == TipoRelProCen::PorMes;
  Linha() = 1;
  Cabecalho();
  SomaCentroProCen centro, geral;
  bool suprimido = false;
  for (qsizetype i = 0; i < linhas_.size(); ++i) {
    const LinhaProCen& l = linhas_[i];
    const LinhaProCen* antes = i > 0 ? &linhas_[i - 1] : nullptr;
    if ((!antes || antes->codCenCus != l.codCenCus) && !porMes) CabecalhoCentro(l);
    QString ultimaRef;
    const QList<LinhaGradeProCen> grade = SomarItens(l, ultimaRef);
    const bool novaOrdem = !antes || antes->codPedPro != l.codPedPro || antes->codCenCus != l.codCenCus;
    if (novaOrdem && detalhado) {
      const QList<ItemProCen> itens = d_.itens.value(l.cod);
      tamanhosCabecalho_ = itens.isEmpty() ? QStringList() : o_.tamanhosReferencia.value(itens.first().codBar);
      // A transfer without items leaves no product to decide: the heading prints.
      suprimido = o_.apenasAPagar && !ultimaRef.isEmpty() && produtos_.value(ultimaRef).Imp == 0;
      if (!suprimido) TitulosTransferencias();
    }
    if (detalhado && !suprimido) LinhaTransferencia(l);
    LinhasGrade(l, grade, suprimido);
    SaltarSeDevido();
    // A cancel ends the reading here: what was summed is closed as after the last line.
    const bool cancelado = continuar_ && !continuar_(int(i + 1));
    const LinhaProCen* depois = !cancelado && i + 1 < linhas_.size() ? &linhas_[i + 1] : nullptr;
    FecharLinha(l, depois, centro, geral);
    if (cancelado) break;
  }
  if (!r_.SeCabe(7)) Saltar();
  Linha() += 4;
  SomasCentro(QStringLiteral("Movimento Geral:"), geral, Linha());
  if (porMes) TabelaMeses();
  std::stable_sort(res_.pagamento.begin(), res_.pagamento.end(),
                   [](const LinhaPagamentoProducao& a, const LinhaPagamentoProducao& b) { return a.codTra < b.codTra; });
  return res_;
}

}  // namespace

QString DadosProCen::ChaveValorMes(int codPedPro, int codCenCus, int codMer) {
  return QStringLiteral("%1|%2|%3").arg(codPedPro).arg(codCenCus).arg(codMer);
}

int LarguraRelProCen(bool imprimirTamanhos) { return imprimirTamanhos ? 135 : 80; }

bool LinhaLidaProCen(const OpcoesProCen& o, const LinhaProCen& l) { return !(o.apenasRecebidos && !l.saida); }

int LinhasLidasProCen(const OpcoesProCen& o, const DadosProCen& d) {
  return int(std::count_if(d.linhas.cbegin(), d.linhas.cend(), [&o](const LinhaProCen& l) { return LinhaLidaProCen(o, l); }));
}

ResultadoProCen ImprimirProducaoCentroCusto(tRelSof1& r, const OpcoesProCen& o, const DadosProCen& d,
                                            const std::function<bool(int)>& continuar) {
  return ExecucaoProCen(r, o, d, continuar).Rodar();
}

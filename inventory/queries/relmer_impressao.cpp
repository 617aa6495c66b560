// The products report's print: page header with the filters, one block per
// reference with its colours and sizes, the section, sub-section and report
// totals, the stock per size and per company category.
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <map>

#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/edit_find.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/radiogroup.h"
#include "inventory/queries/relatorio_produtos.h"
#include "inventory/queries/relmer.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"

namespace {

constexpr int kLinhasPaginaRelMer = 60;

QString NumeroRelMer(const char* formato, const Decimal& v) { return FormatarValorItemLiteral(formato, v); }

// A size cell: whole units, blank where no product has the size.
QString TamanhoRelMer(const std::optional<Decimal>& quantidade) {
  return (quantidade ? UnidadesTamanho(quantidade).Formatar(0, false) : QString()).rightJustified(5);
}

long long UnidadesRelMer(const std::optional<Decimal>& quantidade) {
  return UnidadesTamanho(quantidade).Bruto() / Decimal::Escala;
}

// What the print reads of a reference's variants.
struct Referencia {
  Decimal estMin, estEst;
  QString locDep, desFor, ncm;
  QStringList tamanhos;   // a handful: a list searched beats a set built
};

struct Totais {
  Decimal est, cus, ven;
  void Somar(const Totais& o) { est += o.est, cus += o.cus, ven += o.ven; }
};

QHash<QString, Referencia> LerReferencias(const GradeImpressaoRelMer& g) {
  QStringList refs;
  for (const LinhaImpressaoRelMer& l : g.linhas) refs << l.referencia;
  refs.removeDuplicates();
  std::vector<std::optional<QString>> v(refs.begin(), refs.end());
  const QString estEst =
      ExisteColuna(QStringLiteral("mercador"), QStringLiteral("estest")) ? QStringLiteral("estest") : QStringLiteral("0");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select trim(codbar), estmin, locdep, desfor, ncm, %1, trim(codtam) from mercador "
                     "where codbar = any($1::text[]) order by codbar, cod").arg(estEst),
      {VetorTextosPg(v)});
  QHash<QString, Referencia> refsLidas;
  refsLidas.reserve(refs.size());
  // The rows of a reference come together.
  TextosRepetidosEm referencias, tamanhos;
  QString atual;
  Referencia* ref = nullptr;
  for (int l = 0; l < r.Linhas(); ++l) {
    const QString codBar = referencias(r, l, 0);
    if (!ref || codBar != atual) {
      atual = codBar;
      const bool primeira = !refsLidas.contains(codBar);
      ref = &refsLidas[codBar];
      if (primeira) ref->estMin = DecimalEm(r, l, 1), ref->locDep = TextoEm(r, l, 2).trimmed();
      if (primeira) ref->desFor = TextoEm(r, l, 3).trimmed(), ref->ncm = TextoEm(r, l, 4).trimmed();
    }
    ref->estEst += DecimalEm(r, l, 5);
    const QString tamanho = tamanhos(r, l, 6);
    if (!ref->tamanhos.contains(tamanho)) ref->tamanhos << tamanho;
  }
  return refsLidas;
}

QHash<QString, QString> NomesCores() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select trim(cod), trim(padmer) from padmer"));
  QHash<QString, QString> nomes;
  for (int l = 0; l < r.Linhas(); ++l) nomes.insert(TextoEm(r, l, 0), TextoEm(r, l, 1));
  return nomes;
}

QString NomeDe(const char* tabela, const char* campo, int cod) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select trim(%1) from %2 where cod = $1").arg(QLatin1String(campo), QLatin1String(tabela)),
                  {cod});
  return r.Linhas() ? TextoEm(r, 0, 0) : QString();
}

// The print of one run: its state lives while the report is printed.
class ImpressaoRelMer {
public:
  ImpressaoRelMer(trelMer& f, tRelSof1& r) : f_(f), r_(r), rel_(f.Relatorio()), g_(rel_.grade) {
    const auto& empresa = RegCli.Cadastro[EmpresaAtual];
    cores_ = empresa.CadMer_Padrao, tamanhos_ = empresa.CadMer_Tamanho;
    largura_ = f.cbVisVal->isChecked() || f.cbVisLocDep->isChecked() || f.cbSitEstMin->isChecked() ? 132 : 80;
    cTamanhos_ = cores_ ? 25 : 0;
    cMer_ = LarguraReferenciaRelMer() + 2;
    tipo_ = qMax(f.rgTip->ItemIndex(), 0);
    producao_ = f.vRelPro;
    visEst_ = f.cbVisEst->isChecked(), visVal_ = f.cbVisVal->isChecked(), visLoc_ = f.cbVisLocDep->isChecked();
    minimo_ = f.cbSitEstMin->isChecked();
    // Read once: every page heading shows these filters.
    generoEstacao_ = OpcaoInstalacaoLigada(QStringLiteral("FiltroGeneroEstacao"));
  }
  void Imprimir();

private:
  const LinhaImpressaoRelMer& L(int l) const { return g_.linhas[std::size_t(l)]; }
  const QString& Ref(int l) const { return L(l).referencia; }
  const QString& Chave(int l) const { return L(l).chave; }
  const QString& Descricao(int l) const { return L(l).descricao; }
  bool Detalhado() const { return tipo_ == 0; }
  bool Resumido() const { return tipo_ == 1; }
  bool TotalGeral() const { return tipo_ == 2; }
  bool ComTamanhos() const { return tamanhos_ && !Resumido(); }
  // The texts of the current line go out in column order when it ends,
  // whatever order the layout states them in.
  void Linha(int n = 1) {
    Descarregar();
    linha_ += n;
  }
  void Descarregar() {
    for (const auto& [coluna, t] : pendentes_) r_.ImprimeTexto(coluna, linha_, t);
    pendentes_.clear();
  }
  void Texto(int coluna, const QString& t) {
    pendentes_[coluna] = t;
    coluna_ = coluna + int(t.size());
  }
  void Ejetar() {
    Descarregar();
    r_.EjectTexto();
    Cabecalho();
  }
  void Cabecalho();
  void Filtros();
  void Titulos();
  void CabecalhoTamanhos();
  void InicioReferencia(int l);
  void Secoes(int l);
  void CorpoLinha(int l);
  void FimReferencia(int l);
  void FimSecoes(int l);
  void TotaisRelatorio();
  void TotaisTamanho();
  void LerCategorias();
  void BlocoCategorias(const QString& ref);
  void TotaisCategorias();
  void QuebrarSe(int linhas);
  std::vector<int> TamanhosImpressos(int l) const;

  trelMer& f_;
  tRelSof1& r_;
  const RelatorioProdutos& rel_;
  const GradeImpressaoRelMer& g_;
  bool cores_ = false, tamanhos_ = false, producao_ = false;
  bool visEst_ = true, visVal_ = false, visLoc_ = false, minimo_ = false, generoEstacao_ = false;
  int largura_ = 80, cTamanhos_ = 0, cMer_ = 25, tipo_ = 0, linha_ = 1, coluna_ = 1;
  QHash<QString, Referencia> refs_;
  QHash<QString, QString> cores_nomes_;
  Totais ref_, sub_, sec_, geral_;
  Decimal estProd_, quaProd_, somaProd_;
  QString ultSec_, ultSub_;
  std::vector<int> impressos_;
  std::map<int, Decimal> porCategoria_;
  std::map<int, QString> pendentes_;
  std::vector<std::pair<int, QString>> categorias_;
  std::map<QString, std::map<int, Decimal>> estoqueCategorias_;
};

void ImpressaoRelMer::Cabecalho() {
  Descarregar();
  linha_ = ImprimirCabecalhoTexto(r_, f_.windowTitle(), largura_ - 21, largura_ - 6);
  Linha();
  Texto(1, QString(largura_, u'-'));
  Filtros();
  Linha();
  Texto(1, QStringLiteral("Tipo de relatório: ") + f_.rgTip->Items().value(tipo_));
  Linha();
  Texto(1, QString(largura_, u'='));
  Titulos();
  if (rel_.figuras.periodo.isValid()) {
    Linha();
    Texto(1, QStringLiteral("Periodo....: ") + rel_.figuras.periodo.toString(QStringLiteral("dd/MM/yyyy")));
  }
  Linha();
  Texto(1, QString(largura_, u'-'));
  Linha();
}

void ImpressaoRelMer::Filtros() {
  const std::pair<tEditFind*, const char*> filtros[] = {{f_.eCodSecMer, "Seção......: "},
                                                        {f_.eCodSubSecMer, "SubSeção...: "},
                                                        {f_.eCodMar, "Marca......: "},
                                                        {f_.eCodMer, "Produto....: "},
                                                        {f_.eCodTabPre, "Tabela.....: "}};
  for (const auto& [campo, legenda] : filtros)
    if (!campo->Text().trimmed().isEmpty()) {
      Linha();
      Texto(1, QString::fromUtf8(legenda) + campo->Descricao());   // the code, " - " and the name
    }
  if (f_.rgCon->ItemIndex() > 0) {
    Linha();
    Texto(1, QStringLiteral("Consignado.: ") + f_.rgCon->Items().value(f_.rgCon->ItemIndex()));
  }
  if (f_.cbExiDesFor->isChecked()) {
    Linha();
    Texto(1, QStringLiteral("Exibir Descrição do Fornecedor"));
  }
  if (generoEstacao_) {
    for (const auto& [campo, legenda] : {std::pair{f_.eCodEstMer, "Estação....:"}, std::pair{f_.eCodGenMer, "Gênero.....:"}})
      if (!campo->Text().trimmed().isEmpty()) {
        Linha();
        Texto(1, QString::fromUtf8(legenda) + campo->Descricao());
      }
  }
  const std::pair<QCheckBox*, const char*> situacoes[] = {
      {f_.cbSitEstPos, "Positivos"}, {f_.cbSitEstNeg, "Negativos"}, {f_.cbSitEstZer, "Zerados"}};
  if (!(f_.cbSitEstPos->isChecked() && f_.cbSitEstNeg->isChecked() && f_.cbSitEstZer->isChecked())) {
    QString texto = QStringLiteral("Sit Estoque:");
    for (const auto& [cb, legenda] : situacoes)
      if (cb->isChecked()) texto += QLatin1String(legenda) + u' ';
    Linha();
    Texto(1, texto);
  }
  if (minimo_) {
    Linha();
    Texto(1, QStringLiteral("Apenas Estoque Abaixo do Mínimo"));
  }
  bool primeira = true;
  for (int i = 0; i < f_.mCodEst->count(); ++i) {
    if (f_.mCodEst->item(i)->checkState() != Qt::Checked) continue;
    Linha();
    if (primeira) Texto(1, QStringLiteral("Categorias:"));
    Texto(13, f_.mCodEst->item(i)->text());
    primeira = false;
  }
}

void ImpressaoRelMer::Titulos() {
  Linha();
  if (!TotalGeral()) {
    Texto(1, QStringLiteral("Referencia"));
    Texto(cMer_, QStringLiteral("Mercadoria"));
    if (f_.cbExiDesFor->isChecked()) Texto(60, QStringLiteral("Desc.For."));
  }
  if (visEst_ && !(producao_ && Resumido())) Texto(72, QStringLiteral("  Estoque"));
  if (minimo_) Texto(82, QStringLiteral("Minimo"));
  if (visLoc_) Texto(90, QStringLiteral("Local"));
  if (producao_ && visEst_ && Resumido()) {
    Texto(55, QStringLiteral("  Estoque"));
    Texto(64, QStringLiteral("  Prod."));
    Texto(74, QStringLiteral(" Saldo"));
  }
  if (visVal_) {
    if (Detalhado() || (Resumido() && !cores_ && !tamanhos_)) {
      Texto(90, QStringLiteral("  VlrCusto"));
      Texto(112, QStringLiteral("  VlrVenda"));
    }
    Texto(101, QStringLiteral("CustoTotal"));
    Texto(123, QStringLiteral("VendaTotal"));
  }
}

// The size columns printed for the reference of row l: not all zero
// (unless "Zerados") and held by one of its variants.
std::vector<int> ImpressaoRelMer::TamanhosImpressos(int l) const {
  const QString ref = Ref(l);
  int fim = l;
  while (fim + 1 < int(g_.linhas.size()) && Ref(fim + 1) == ref) ++fim;
  int inicio = l;
  while (inicio > 0 && Ref(inicio - 1) == ref) --inicio;
  std::vector<int> colunas;
  const Referencia variantes = refs_.value(ref);
  for (int c = 0; c < g_.tamanhos.size(); ++c) {
    long long soma = 0;
    for (int i = inicio; i <= fim; ++i) soma += UnidadesRelMer(L(i).tamanhos[std::size_t(c)]);
    if (soma == 0 && !f_.cbSitEstZer->isChecked()) continue;
    if (variantes.tamanhos.contains(g_.tamanhos[c])) colunas.push_back(c);
  }
  return colunas;
}

void ImpressaoRelMer::CabecalhoTamanhos() {
  Linha();
  for (std::size_t k = 0; k < impressos_.size(); ++k)
    Texto(cTamanhos_ + 5 * int(k) + 2, g_.tamanhos[impressos_[k]].rightJustified(3));
  if (visEst_) Texto(72, QStringLiteral("  Estoque"));
  if (minimo_) Texto(82, QStringLiteral("Minimo"));
  if (visVal_) {
    Texto(90, QStringLiteral("  VlrCusto"));
    Texto(101, QStringLiteral("CustoTotal"));
    Texto(112, QStringLiteral("  VlrVenda"));
    Texto(123, QStringLiteral("VendaTotal"));
  }
  if (visLoc_) Texto(90, QStringLiteral("Local"));
  Linha();
}

void ImpressaoRelMer::Secoes(int l) {
  const QString chave = Chave(l);
  bool cabecalho = false;
  const auto titulo = [&](const char* tabela, const char* campo, int cod, QChar traco) {
    const QString nome = NomeDe(tabela, campo, cod);
    if (nome.isEmpty() && !ExecutarMeu(QStringLiteral("select 1 from %1 where cod = $1").arg(QLatin1String(tabela)), {cod}).Linhas())
      return;
    Linha(2);
    Texto(1, QString::number(cod));
    Texto(coluna_ + 2, nome);
    Linha();
    Texto(1, QString(QString::number(cod).size() + nome.size() + 2, traco));
    cabecalho = true;
  };
  if (f_.cbExiSec->isChecked() && chave.left(5) != ultSec_) {
    ultSec_ = chave.left(5), ultSub_.clear();
    titulo("secmer", "secmer", ultSec_.toInt(), u'=');
  }
  if (f_.cbExiSubSec->isChecked() && chave.mid(5, 5) != ultSub_) {
    ultSub_ = chave.mid(5, 5);
    titulo("subsecmer", "subsecmer", ultSub_.toInt(), u'-');
  }
  if (cabecalho) Linha(2);
}

void ImpressaoRelMer::InicioReferencia(int l) {
  const QString ref = Ref(l);
  const Referencia dados = refs_.value(ref);
  const bool desFor = f_.cbExiDesFor->isChecked();
  Secoes(l);
  if (desFor) Texto(60, dados.desFor.left(20));
  Texto(1, ref);
  QString descricao = Descricao(l);
  if (f_.cbVisNcm->isChecked()) descricao = dados.ncm + u' ' + descricao;
  Texto(cMer_, descricao.left(producao_ ? 38 : desFor ? 59 - cMer_ : 71 - cMer_));
  impressos_ = ComTamanhos() ? TamanhosImpressos(l) : std::vector<int>{};
  if (ComTamanhos())
    CabecalhoTamanhos();
  else if (cores_ && !Resumido())
    Linha();
}

void ImpressaoRelMer::CorpoLinha(int l) {
  const LinhaImpressaoRelMer& linha = L(l);
  if (Detalhado() && cores_) Texto(5, cores_nomes_.value(linha.cor));
  if (ComTamanhos() && visEst_)
    for (std::size_t k = 0; k < impressos_.size(); ++k)
      Texto(cTamanhos_ + 5 * int(k), TamanhoRelMer(linha.tamanhos[std::size_t(impressos_[k])]));
  if (!Detalhado()) return;
  if (visEst_) Texto(72, NumeroRelMer("%9n", linha.estoque));
  if (minimo_) Texto(83, NumeroRelMer("%n", refs_.value(Ref(l)).estMin));
  if (visLoc_) Texto(90, refs_.value(Ref(l)).locDep);
  if (visVal_) {
    Texto(90, NumeroRelMer("%10n", linha.custo));
    Texto(101, NumeroRelMer("%10n", linha.totalCusto));
    Texto(112, NumeroRelMer("%10n", linha.venda));
    Texto(123, NumeroRelMer("%10n", linha.totalVenda));
  }
  Linha();
}

void ImpressaoRelMer::FimReferencia(int l) {
  const bool varias = l > 0 && Ref(l - 1) == Ref(l);
  if (Detalhado()) {
    if (varias) {
      Linha();
      Texto(71, NumeroRelMer("%10n", ref_.est));
      if (visVal_) Texto(101, NumeroRelMer("%10n", ref_.cus)), Texto(123, NumeroRelMer("%10n", ref_.ven));
      Linha();
    }
    Texto(1, QString(largura_, u'-'));
    Linha();
  } else if (Resumido()) {
    if (!producao_ && visEst_) Texto(71, NumeroRelMer("%10n", ref_.est));
    if (!producao_ && visVal_) Texto(101, NumeroRelMer("%10n", ref_.cus)), Texto(123, NumeroRelMer("%10n", ref_.ven));
    if (producao_ && visEst_) {
      const Decimal est = refs_.value(Ref(l)).estEst;
      Texto(52, NumeroRelMer("%10n", est));
      Texto(61, NumeroRelMer("%10n", ref_.est));
      Texto(70, NumeroRelMer("%10n", est + ref_.est));
      estProd_ += est, quaProd_ += ref_.est, somaProd_ += est + ref_.est;
    }
    Linha();
  }
}

void ImpressaoRelMer::FimSecoes(int l) {
  const QString proxima = l + 1 < int(g_.linhas.size()) ? Chave(l + 1) : QStringLiteral("0000000000");
  const QString chave = Chave(l);
  const auto total = [&](const char* legenda, const char* tabela, const char* campo, int cod, const Totais& t, int col) {
    const QString nome = NomeDe(tabela, campo, cod);
    if (!visEst_ || nome.isEmpty()) return;
    Linha();
    Texto(cMer_, QString::fromUtf8(legenda) + nome);
    Texto(col, NumeroRelMer("%10n", t.est));
    if (visVal_) Texto(101, NumeroRelMer("%10n", t.cus)), Texto(123, NumeroRelMer("%10n", t.ven));
    Linha(2);
  };
  if (f_.cbExiSubSec->isChecked() && proxima.left(10) != chave.left(10)) {
    total("Total da sub-seção ", "subsecmer", "subsecmer", chave.mid(5, 5).toInt(), sub_, 70);
    sub_ = {};
  }
  if (f_.cbExiSec->isChecked() && proxima.left(5) != chave.left(5)) {
    total("Total da seção ", "secmer", "secmer", chave.left(5).toInt(), sec_, producao_ ? 61 : 71);
    sec_ = {};
  }
}

void ImpressaoRelMer::TotaisRelatorio() {
  if (!visEst_) return;
  Linha(2);
  Texto(1, QStringLiteral("Totais:"));
  if (!producao_) Texto(71, NumeroRelMer("%10n", geral_.est));
  if (visVal_) Texto(101, NumeroRelMer("%10n", geral_.cus)), Texto(123, NumeroRelMer("%10n", geral_.ven));
  if (producao_) {
    const bool largo = estProd_ > Decimal(99999) || estProd_ < Decimal(-99999);
    Texto(largo ? 45 : 52, NumeroRelMer("%10n", estProd_));
    Texto(largo ? 59 : 61, NumeroRelMer("%10n", quaProd_));
    Texto(largo ? 70 : 71, NumeroRelMer("%10n", somaProd_));
  }
}

void ImpressaoRelMer::QuebrarSe(int linhas) {
  if (linha_ + linhas <= kLinhasPaginaRelMer) return;
  Ejetar();
}

void ImpressaoRelMer::TotaisTamanho() {
  if (!tamanhos_) return;
  struct Tam {
    QString tam;
    long long est;
  };
  std::vector<Tam> tams;
  for (int c = 0; c < g_.tamanhos.size(); ++c) {
    long long soma = 0;
    for (const LinhaImpressaoRelMer& l : g_.linhas) soma += UnidadesRelMer(l.tamanhos[std::size_t(c)]);
    tams.push_back({g_.tamanhos[c], soma});
  }
  if (tams.empty()) return;
  std::stable_sort(tams.begin(), tams.end(), [](const Tam& a, const Tam& b) { return a.est > b.est; });
  const int porLinha = largura_ / 6;
  QuebrarSe(int((tams.size() + porLinha - 1) / porLinha) * 2 + 4);
  if (!visEst_) return;
  Linha();
  Texto(1, QString(largura_, u'-'));
  Linha(2);
  Texto(1, QStringLiteral("Total por tamanho:"));
  Linha();
  for (std::size_t i = 0; i < tams.size();) {
    Linha(2);
    std::size_t j = i;
    for (int col = 1; j < tams.size() && col < largura_ - 1; ++j, col += 5) Texto(col, tams[j].tam.rightJustified(5));
    Linha();
    for (int col = 1; i < j; ++i, col += 5) Texto(col, QString::number(tams[i].est).rightJustified(5));
  }
}

// Every listed category's stock per reference, in one query.
void ImpressaoRelMer::LerCategorias() {
  QList<int> codigos;
  for (int i = 0; i < f_.mCodEst->count(); ++i) {
    const int cat = f_.mCodEst->item(i)->text().left(2).trimmed().toInt();
    codigos << cat;
    categorias_.push_back({cat, NomeDe("categori", "cat", cat)});
  }
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select trim(m.codbar), e.codest, sum(e.estest) from iteest e join mercador m on m.cod = e.codmer "
                     "where e.codest = any($1::integer[]) group by trim(m.codbar), e.codest"),
      {VetorPg(codigos)});
  for (int l = 0; l < r.Linhas(); ++l) estoqueCategorias_[TextoEm(r, l, 0)][InteiroEm(r, l, 1)] = DecimalEm(r, l, 2);
}

void ImpressaoRelMer::BlocoCategorias(const QString& ref) {
  if (!visEst_) return;
  Linha();
  Texto(1, QStringLiteral("Totais por Categoria:"));
  Linha();
  coluna_ = 1;
  int espaco = 0;
  bool primeira = true;
  const std::map<int, Decimal>& daReferencia = estoqueCategorias_[ref];
  for (const auto& [cat, nome] : categorias_) {
    const auto achada = daReferencia.find(cat);
    const Decimal soma = achada == daReferencia.end() ? Decimal() : achada->second;
    const QString rotulo = (nome.left(15) + u':').leftJustified(16);
    if (!primeira && rotulo.size() + coluna_ + 10 < largura_) {
      espaco += 3;
    } else if (!primeira) {
      Linha();
      QuebrarSe(2);
      coluna_ = 1, espaco = 0;
    }
    Texto(coluna_ + espaco, rotulo + NumeroRelMer("%10n", soma));
    porCategoria_[cat] += soma;
    primeira = false;
  }
  Linha();
}

void ImpressaoRelMer::TotaisCategorias() {
  Linha();
  Texto(1, QStringLiteral("Totais por Categoria:"));
  for (const auto& [cat, qua] : porCategoria_) {
    const QString nome = NomeDe("categori", "cat", cat);
    if (nome.isEmpty()) continue;
    Linha();
    Texto(1, (nome.left(15) + u':').leftJustified(16) + NumeroRelMer("%10n", qua));
  }
}

void ImpressaoRelMer::Imprimir() {
  refs_ = LerReferencias(g_);
  cores_nomes_ = NomesCores();
  const bool porRef = f_.cbEstCatPorRef->isChecked() && f_.ModoCategorias();
  if (porRef) LerCategorias();
  Cabecalho();
  const int n = int(g_.linhas.size());
  for (int l = 0; l < n; ++l) {
    const bool nova = l == 0 || Ref(l) != Ref(l - 1);
    const bool ultimaDaRef = l + 1 == n || Ref(l + 1) != Ref(l);
    if (!TotalGeral()) {
      if (nova) InicioReferencia(l);
      CorpoLinha(l);
      // The block is the whole reference's: printed once, at its last row.
      if (porRef && ultimaDaRef) {
        QuebrarSe(3);
        BlocoCategorias(Ref(l));
      }
    }
    const Totais t{L(l).estoque, L(l).totalCusto, L(l).totalVenda};
    for (Totais* tot : {&ref_, &sub_, &sec_, &geral_}) tot->Somar(t);
    if (ultimaDaRef && (cores_ || tamanhos_) && !TotalGeral()) FimReferencia(l);
    if (ultimaDaRef) ref_ = {};
    if (!TotalGeral()) FimSecoes(l);
    if (l + 1 < n && linha_ > kLinhasPaginaRelMer) {
      Ejetar();
      // A reference cut by the page starts again with its heading.
      if (tamanhos_ && cores_ && !Resumido() && !ultimaDaRef) {
        Texto(1, Ref(l + 1));
        Texto(cMer_, Descricao(l + 1).left(60));
        CabecalhoTamanhos();
      }
    }
  }
  TotaisRelatorio();
  TotaisTamanho();
  if (porRef) TotaisCategorias();
  Descarregar();
}

}  // namespace

void trelMer::ImprimeSof() {
  IniciarRelatorioTexto(*rel_, cbVisVal->isChecked() || cbVisLocDep->isChecked() || cbSitEstMin->isChecked() ? 8 : 12,
                        cbVisVal->isChecked() || cbVisLocDep->isChecked() || cbSitEstMin->isChecked() ? 132 : 80, nullptr);
  ImpressaoRelMer(*this, *rel_).Imprimir();
  rel_->finalizar(true);
}

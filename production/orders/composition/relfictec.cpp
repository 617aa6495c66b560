#include "production/orders/composition/relfictec.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "business/envio_producao.h"
#include "business/sql_meu.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/separadores.h"
#include "production/orders/composition/composicao.h"
#include "production/orders/composition/roteiro.h"
#include "production/orders/composition/texto_relatorio.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/formatos.h"
#include "reports/engine/rsof1.h"
#include "ui_relfictec.h"

namespace {
using composicao::DiasTexto;
using composicao::NumeroTexto;

constexpr int LarguraFicha = 132;
// Where the back photo starts, in the preview's pixels.
constexpr int EsquerdaCostas = 400;

QString Data(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString Regua(QChar c) { return QString(LarguraFicha, c); }

const QString Atencao = QStringLiteral("Atenção!");
}  // namespace

trelFicTec::trelFicTec(QWidget* dono) : TForm(dono) {
  Ui::trelFicTec ui;
  ui.setupUi(this);
  eCodMer = ui.eCodMer, eMer = ui.eMer, eCod = ui.eCod, bImp = ui.bImp;
  MarcarCaixaDeReferencia(eCodMer);
  cbFot = ui.cbFot, cbCom = ui.cbCom, cbComTam = ui.cbComTam, cbMed = ui.cbMed, cbObs = ui.cbObs, cbCri = ui.cbCri;
  cbPro = ui.cbPro;
  connect(eCodMer, &QLineEdit::textChanged, this, [this](const QString& referencia) {
    PreencherPorCodigo(QStringLiteral("mercador"), {QStringLiteral("CodBar")}, {eMer, eCod},
                       {QStringLiteral("Mer"), QStringLiteral("Cod")}, {referencia.trimmed()});
  });
  connect(bImp, &QPushButton::clicked, this, [this] { Imprimir(); });
}

int trelFicTec::ProdutoDaFicha() const {
  if (vCodMerPro > 0) return vCodMerPro;
  return produtos_.empty() ? 0 : produtos_.front().cod;
}

void trelFicTec::Imprimir() {
  produtos_ = composicao::MestresDeComposicao(eCodMer->text());
  const int produto = ProdutoDaFicha();
  etapas_.clear();
  totalCriacao_ = 0;
  if (cbCri->isChecked()) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select c.codopecrimer, o.opecrimer, c.datini, c.datfin, c.quaref from crimer c"
                       " left join opecrimer o on o.cod = c.codopecrimer where c.codmer = $1 order by c.cod"),
        {produto});
    for (int i = 0; i < r.Linhas(); ++i) {
      const QDate ini = QDate::fromString(TextoEm(r, i, 2), Qt::ISODate), fim = QDate::fromString(TextoEm(r, i, 3), Qt::ISODate);
      etapas_.push_back({TextoEm(r, i, 0), TextoEm(r, i, 1), Data(ini), Data(fim), TextoEm(r, i, 4),
                         ini.isValid() && fim.isValid() ? static_cast<int>(ini.daysTo(fim)) : 0});
    }
    if (etapas_.empty()) {
      ExibirMensagem(Atencao,
                     QStringLiteral("Esse produto não possui dados de criação. A opção Listar Etapas de Criação será "
                                    "desmarcada."),
                     4, 1);
      cbCri->setChecked(false);
    }
  }
  entradas_.clear();
  medias_.clear();
  if (cbPro->isChecked()) {
    const std::vector<int> ordens = composicao::OrdensDoProduto(produto);
    if (ordens.empty()) {
      ExibirMensagem(Atencao,
                     QStringLiteral("Esse produto não possui nenhuma ordem de produção cadastrada. A opção Listar "
                                    "Produção será desmarcada."),
                     4, 1);
      cbPro->setChecked(false);
    } else {
      entradas_ = composicao::EntradasProducao(ordens);
    }
  }
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\") + Name() + QStringLiteral(".ini"),
                         [this] { ImprimeSof(); });
}

int trelFicTec::Cabecalho() {
  tRelSof1& r = *relatorio_;
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 111, 126);
  r.ImprimeTexto(1, ++linha, Regua(u'='));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Referência:"));
  r.ImprimeTexto(13, linha, eCodMer->text() + QStringLiteral("-") + eMer->text());
  r.ImprimeTexto(1, ++linha, Regua(u'='));
  return ++linha;
}

void trelFicTec::Quebrar(bool cabecalhoPagina, const std::function<void()>& titulo) {
  tRelSof1& r = *relatorio_;
  if (!r.texto.EjetarPagina) return;
  r.EjectTexto();
  r.texto.LinhaAtualTexto = 1;
  linha_ = cabecalhoPagina ? Cabecalho() : 0;
  if (titulo) titulo();
}

void trelFicTec::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  r.Proc = [this] { ImprimeSof(); };
  IniciarRelatorioTexto(r, 8, LarguraFicha, nullptr);
  medias_.clear();
  linha_ = Cabecalho();
  const std::pair<QCheckBox*, void (trelFicTec::*)()> secoes[] = {
      {cbFot, &trelFicTec::Fotos},         {cbCom, &trelFicTec::Composicao}, {cbComTam, &trelFicTec::ComposicaoTamanho},
      {cbMed, &trelFicTec::Medidas},       {cbObs, &trelFicTec::Observacao}, {cbCri, &trelFicTec::Criacao},
      {cbPro, &trelFicTec::Producao}};
  for (const auto& [opcao, secao] : secoes)
    if (opcao->isChecked()) (this->*secao)();
  r.finalizar(true);
}

// ------------------------------------------------------------------ photos

void trelFicTec::Fotos() {
  tRelSof1& r = *relatorio_;
  const QString base = PastaImagens + QStringLiteral("/") + eCodMer->text().trimmed();
  const QImage frente(ResolverCaminho(base + QStringLiteral("_a.jpg")));
  const QImage costas(ResolverCaminho(base + QStringLiteral("_b.jpg")));
  QPainter* saida = r.saida;
  // Only a drawn output shows photos; a text file has no room for them.
  if (saida && (!frente.isNull() || !costas.isNull())) {
    double sx = 1, sy = 1;
    if (!r.ciVisualizar && saida->device()) {
      sx = static_cast<double>(saida->device()->logicalDpiX()) / logicalDpiX();
      sy = static_cast<double>(saida->device()->logicalDpiY()) / logicalDpiY();
    }
    if (!frente.isNull()) r.ImprimeTexto(1, linha_, QStringLiteral("Frente:"));
    if (!costas.isNull()) r.ImprimeTexto(70, linha_, QStringLiteral("Costas:"));
    r.ImprimeTexto(1, ++linha_, QStringLiteral(" "));
    const double topo = r.texto.PosicaoYTexto;
    const std::pair<const QImage*, double> fotos[] = {{&frente, 0.0}, {&costas, EsquerdaCostas * sx}};
    for (const auto& [foto, x0] : fotos) {
      if (foto->isNull()) continue;
      const double s = composicao::FatorFoto(foto->width(), foto->height());
      const double largura = foto->width() * s * sx, altura = foto->height() * s * sy;
      // Blank lines down to the photo's foot; a position that does not move ends it.
      for (double antes = -1; r.texto.PosicaoYTexto < topo + altura && r.texto.PosicaoYTexto > antes;) {
        antes = r.texto.PosicaoYTexto;
        r.ImprimeTexto(1, ++linha_, QStringLiteral(" "));
      }
      saida->drawImage(QRectF(x0, topo, largura, altura), *foto);
    }
  }
  r.ImprimeTexto(1, ++linha_, Regua(u'='));
}

// ------------------------------------------------------------------ composition

void trelFicTec::TituloComposicao() {
  tRelSof1& r = *relatorio_;
  r.ImprimeTexto(1, ++linha_, QStringLiteral("COMPOSIÇÃO:"));
  linha_ += 2;
  const std::pair<int, const char*> titulos[] = {
      {1, "Codigo"}, {19, "  Componente"}, {68, "Nome Processo"}, {89, "      Qtde"}, {100, "   VlrUnit"}, {111, "  VlrTotal"}};
  for (const auto& [coluna, titulo] : titulos) r.ImprimeTexto(coluna, linha_, QString::fromUtf8(titulo));
}

void trelFicTec::Composicao() {
  tRelSof1& r = *relatorio_;
  TituloComposicao();
  for (const composicao::ProdutoMestre& p : produtos_) {
    Decimal quantidade, valor;
    caminho_ = {p.referencia};
    LinhasComposicao(1, p.referencia, quantidade, valor);
    linha_ += 2;
    r.ImprimeTexto(1, linha_, QStringLiteral("Total:"));
    r.ImprimeTexto(89, linha_, NumeroTexto("%10.2f", quantidade.ParaDouble()));
    r.ImprimeTexto(111, linha_, NumeroTexto("%10.2f", valor.ParaDouble()));
    Quebrar(false, [this] { TituloComposicao(); });
  }
}

void trelFicTec::LinhasComposicao(int nivel, const QString& referencia, Decimal& quantidade, Decimal& valor) {
  tRelSof1& r = *relatorio_;
  const ResultadoPg q = ExecutarMeu(
      QStringLiteral("select m.codbar, m.mer, m.valcus, m.valcuscal, o.opepro, c.qua,"
                     " case when exists (select 1 from commer x where x.codmermas = m.cod) then 1 else 0 end"
                     " from commer c left join mercador m on m.cod = c.codmersla"
                     " left join opepro o on o.cod = c.codopepromer where c.codmermas = $1"
                     " order by o.ord, m.mer, c.cod"),
      {RetornaMercadoriaFichaTecnica(referencia)});
  for (int i = 0; i < q.Linhas(); ++i) {
    const double qua = TextoEm(q, i, 5).toDouble();
    const Decimal unitario =
        composicao::CustoUnitarioInsumo(InteiroEm(q, i, 6) == 1, DecimalEm(q, i, 2), DecimalEm(q, i, 3));
    const Decimal total = composicao::CustoLinha(qua, unitario);
    const QString insumo = TextoEm(q, i, 0);
    r.ImprimeTexto(1, ++linha_, insumo);
    r.ImprimeTexto(19 + 2 * nivel, linha_, TextoEm(q, i, 1).left(45));
    r.ImprimeTexto(68, linha_, TextoEm(q, i, 4).left(20));
    r.ImprimeTexto(89, linha_, NumeroTexto("%10.2f", qua));
    r.ImprimeTexto(100, linha_, NumeroTexto("%10.2f", unitario.ParaDouble()));
    r.ImprimeTexto(111, linha_, NumeroTexto("%10.2f", total.ParaDouble()));
    if (nivel == 1) quantidade += Decimal::DeDouble(qua), valor += total;
    if (std::find(caminho_.begin(), caminho_.end(), insumo) == caminho_.end()) {
      caminho_.push_back(insumo);
      LinhasComposicao(nivel + 1, insumo, quantidade, valor);
      caminho_.pop_back();
    }
    if (i + 1 < q.Linhas()) Quebrar(true, [this] { TituloComposicao(); });
  }
}

// ------------------------------------------------------------------ per size

void trelFicTec::TituloTamanho() {
  tRelSof1& r = *relatorio_;
  r.ImprimeTexto(1, ++linha_, QStringLiteral("COMPOSIÇÃO POR TAMANHO:"));
  linha_ += 2;
  const std::pair<int, const char*> titulos[] = {{1, "Codigo"},         {19, "  Componente"}, {60, "Tam"},
                                                 {68, "Nome Processo"}, {89, "      Qtde"},   {100, "   VlrUnit"},
                                                 {111, "  VlrTotal"}};
  for (const auto& [coluna, titulo] : titulos) r.ImprimeTexto(coluna, linha_, QString::fromUtf8(titulo));
}

void trelFicTec::ComposicaoTamanho() {
  tRelSof1& r = *relatorio_;
  TituloTamanho();
  for (const composicao::ProdutoMestre& p : produtos_) {
    Decimal quantidade, valor;
    caminho_ = {p.referencia};
    LinhasTamanho(1, p.referencia, quantidade, valor);
    linha_ += 2;
    r.ImprimeTexto(1, linha_, QStringLiteral("Média:"));
    const double media = quantidade == Decimal() ? 0 : valor.ParaDouble() / quantidade.ParaDouble();
    r.ImprimeTexto(111, linha_, NumeroTexto("%10.2f", media));
    Quebrar(false, [this] { TituloTamanho(); });
  }
}

void trelFicTec::LinhasTamanho(int nivel, const QString& referencia, Decimal& quantidade, Decimal& valor) {
  tRelSof1& r = *relatorio_;
  const ResultadoPg q = ExecutarMeu(
      QStringLiteral("select m.codbar, m.mer, m.valcus, m.valcuscal, o.opepro, c.qua, coalesce(v.codtam, ''),"
                     " case when exists (select 1 from commer x where x.codmermas = m.cod) then 1 else 0 end"
                     " from commertam c join mercador v on v.cod = c.codmermas"
                     " left join mercador m on m.cod = c.codmersla left join opepro o on o.cod = c.codopepromer"
                     " where v.codbar = $1 order by m.codbar, c.cod"),
      {referencia});
  for (int i = 0; i < q.Linhas(); ++i) {
    const double qua = TextoEm(q, i, 5).toDouble();
    const Decimal unitario =
        composicao::CustoUnitarioInsumo(InteiroEm(q, i, 7) == 1, DecimalEm(q, i, 2), DecimalEm(q, i, 3));
    const Decimal total = composicao::CustoLinha(qua, unitario);
    const QString insumo = TextoEm(q, i, 0);
    r.ImprimeTexto(1, ++linha_, insumo);
    r.ImprimeTexto(19 + 2 * nivel, linha_, TextoEm(q, i, 1).left(44));
    r.ImprimeTexto(61, linha_, TextoEm(q, i, 6).left(3));
    r.ImprimeTexto(68, linha_, TextoEm(q, i, 4).left(20));
    r.ImprimeTexto(89, linha_, NumeroTexto("%10.2f", qua));
    r.ImprimeTexto(100, linha_, NumeroTexto("%10.2f", unitario.ParaDouble()));
    r.ImprimeTexto(111, linha_, NumeroTexto("%10.2f", total.ParaDouble()));
    quantidade += Decimal::DeDouble(qua), valor += total;
    if (std::find(caminho_.begin(), caminho_.end(), insumo) == caminho_.end()) {
      caminho_.push_back(insumo);
      LinhasTamanho(nivel + 1, insumo, quantidade, valor);
      caminho_.pop_back();
    }
    if (i + 1 < q.Linhas()) Quebrar(true, [this] { TituloTamanho(); });
  }
}

// ------------------------------------------------------------------ measures, notes, creation

void trelFicTec::Medidas() {
  tRelSof1& r = *relatorio_;
  const composicao::TabelaMedidas t = composicao::LerTabelaMedidas(ProdutoDaFicha(), eCodMer->text().trimmed());
  const QString dez(10, u' ');
  r.ImprimeTexto(1, ++linha_, QStringLiteral("Medidas:"));
  QString tamanhos;
  for (const QString& tam : t.tamanhos) tamanhos += dez + tam;
  r.ImprimeTexto(9, ++linha_, tamanhos);
  for (int m = 0; m < t.medidas.size(); ++m) {
    r.ImprimeTexto(1, ++linha_, t.medidas[m].section(QStringLiteral(" - "), 1));
    QString valores;
    for (int c = 0; c < t.tamanhos.size(); ++c) {
      const auto v = t.valores.find({m, c});
      if (v != t.valores.end()) valores += dez + v->second;
    }
    r.ImprimeTexto(9, linha_, valores);
  }
  r.ImprimeTexto(1, ++linha_, Regua(u'='));
}

void trelFicTec::Observacao() {
  tRelSof1& r = *relatorio_;
  r.ImprimeTexto(1, ++linha_, QStringLiteral("OBSERVAÇÃO:"));
  ++linha_;
  for (const QString& l : composicao::ObservacoesProduto(ProdutoDaFicha())) {
    r.ImprimeTexto(1, ++linha_, l);
    ++linha_;
  }
}

void trelFicTec::TituloCriacao() {
  tRelSof1& r = *relatorio_;
  r.ImprimeTexto(1, ++linha_, QStringLiteral("ETAPAS DE CRIAÇÃO:"));
  linha_ += 2;
  const std::pair<int, const char*> titulos[] = {{1, "Codigo"},      {8, "Etapa"}, {29, "Data Inicial"}, {42, "Data Final"},
                                                 {55, "Refeito"},    {63, "Dias"}, {70, "Obs"}};
  for (const auto& [coluna, titulo] : titulos) r.ImprimeTexto(coluna, linha_, QString::fromUtf8(titulo));
}

void trelFicTec::Criacao() {
  tRelSof1& r = *relatorio_;
  TituloCriacao();
  totalCriacao_ = 0;
  for (size_t i = 0; i < etapas_.size(); ++i) {
    const Etapa& e = etapas_[i];
    r.ImprimeTexto(1, ++linha_, e.cod);
    r.ImprimeTexto(8, linha_, e.nome);
    r.ImprimeTexto(29, linha_, e.inicio);
    r.ImprimeTexto(42, linha_, e.fim);
    r.ImprimeTexto(55, linha_, e.refeito);
    r.ImprimeTexto(63, linha_, DiasTexto(e.dias));
    totalCriacao_ += e.dias;
    if (i + 1 < etapas_.size()) Quebrar(false, [this] { TituloCriacao(); });
  }
  linha_ += 2;
  r.ImprimeTexto(1, linha_, QStringLiteral("Total:"));
  r.ImprimeTexto(63, linha_, DiasTexto(totalCriacao_));
  r.ImprimeTexto(1, ++linha_, Regua(u'='));
}

// ------------------------------------------------------------------ production

void trelFicTec::TituloProducao() {
  tRelSof1& r = *relatorio_;
  const std::pair<int, const char*> titulos[] = {
      {1, "Etapa"}, {22, "C.Custo"}, {42, "Data Inicial"}, {56, "Data Final"}, {70, "Dias"}};
  for (const auto& [coluna, titulo] : titulos) r.ImprimeTexto(coluna, linha_, QString::fromUtf8(titulo));
}

void trelFicTec::CabecalhoOrdem(int ordem) {
  tRelSof1& r = *relatorio_;
  r.ImprimeTexto(1, ++linha_, QStringLiteral("OP: ") + QString::number(ordem));
  r.ImprimeTexto(22, linha_, QStringLiteral("Qtd Peças:"));
  r.ImprimeTexto(34, linha_, QString::number(composicao::PecasDaOrdem(ordem)));
  linha_ += 2;
  TituloProducao();
}

void trelFicTec::Producao() {
  tRelSof1& r = *relatorio_;
  const bool comCriacao = cbCri->isChecked();
  const QDate hoje = Relogio::Hoje();
  r.ImprimeTexto(1, ++linha_, QStringLiteral("PRODUÇÃO:"));
  ++linha_;
  if (!entradas_.empty()) {
    Quebrar(true, {});
    CabecalhoOrdem(entradas_.front().pedido);
  }
  int dias = 0;
  for (size_t i = 0; i < entradas_.size(); ++i) {
    const composicao::EntradaCentroCusto& e = entradas_[i];
    if (!e.centroCusto.isEmpty()) {
      r.ImprimeTexto(1, ++linha_, e.operacao);
      r.ImprimeTexto(22, linha_, e.centroCusto);
      r.ImprimeTexto(42, linha_, Data(e.inicio));
      if (e.fim.isValid()) r.ImprimeTexto(56, linha_, Data(e.fim));
      if (e.inicio.isValid()) {
        const int d = composicao::DiasDaEntrada(e, hoje);
        r.ImprimeTexto(70, linha_, DiasTexto(d));
        dias += d;
      }
      Quebrar(true, [this] { TituloProducao(); });
    }
    const bool fimDaOrdem = i + 1 == entradas_.size() || entradas_[i + 1].pedido != e.pedido;
    if (!fimDaOrdem) continue;
    linha_ += 2;
    r.ImprimeTexto(1, linha_, QStringLiteral("Tempo total da Produção:"));
    r.ImprimeTexto(70, linha_, DiasTexto(dias));
    if (comCriacao) {
      r.ImprimeTexto(1, ++linha_, QStringLiteral("Tempo total da Produção + Criação:"));
      r.ImprimeTexto(70, linha_, DiasTexto(totalCriacao_ + dias));
    }
    medias_.push_back({totalCriacao_ + dias, composicao::PecasDaOrdem(e.pedido)});
    if (i + 1 < entradas_.size()) {
      r.ImprimeTexto(1, ++linha_, Regua(u'-'));
      ++linha_;
      CabecalhoOrdem(entradas_[i + 1].pedido);
      dias = 0;
    }
  }
  linha_ += 2;
  r.ImprimeTexto(1, linha_, Regua(u'='));
  if (medias_.empty()) return;
  r.ImprimeTexto(1, ++linha_, QStringLiteral("MÉDIAS DE DIAS DE PRODUÇÃO:"));
  linha_ += 2;
  r.ImprimeTexto(1, linha_, QStringLiteral("Média Aritmética: "));
  r.ImprimeTexto(20, linha_, FormatarGeral(composicao::MediaAritmetica(medias_)));
  r.ImprimeTexto(1, ++linha_, QStringLiteral("Média Aritmética Ponderada: "));
  r.ImprimeTexto(29, linha_, QString::number(composicao::MediaPonderada(medias_)));
}

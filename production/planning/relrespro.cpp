#include "production/planning/relrespro.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>

#include "business/grade_tamanhos.h"
#include "business/sql_meu.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/caminho.h"
#include "foundation/sessao/sessao.h"
#include "production/planning/relatorio_producao_texto.h"
#include "production/planning/requisicoes_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "ui_relrespro.h"

namespace {

// The work grid of a start transfer, as the size pivot reads it.
namespace ColunaReserva {
constexpr int Referencia = 1, Cor = 2, Tamanho = 3, Quantidade = 5, Total = 6, Fixas = 7;
}

// The photo's own scale: from 500 over its longer side, down by 0.01 until
// it is at most 100 pixels wide.
double EscalaFotoReserva(const QSize& tamanho) {
  double escala = 500.0 / std::max(tamanho.width(), tamanho.height());
  while (escala > 0.01 && tamanho.width() * escala > 100.0) escala -= 0.01;
  return escala;
}

}  // namespace

TRelResPro::TRelResPro(QWidget* dono) : TForm(dono) {
  Ui::TRelResPro ui;
  ui.setupUi(this);
  eCodMer = ui.eCodMer, eCodOpePro = ui.eCodOpePro, cbFot = ui.cbFot, bCon = ui.bCon;
  eCodMer->SetCampoSql(QStringLiteral("mercador.CodBar"));
  eCodOpePro->SetCampoSql(QStringLiteral("resmer.codopepro"));
  connect(bCon, &QPushButton::clicked, this, [this] { bConClick(); });
  PrepararFormulario(*this);
}

TRelResPro::~TRelResPro() = default;

// An invalid filter shows its own message and is left out.
bool TRelResPro::FiltroValido(tEditFind* e) { return !e->Text().trimmed().isEmpty() && e->IsValid(); }

void TRelResPro::bConClick() {
  filtroMer_ = FiltroValido(eCodMer);
  filtroOpe_ = FiltroValido(eCodOpePro);
  CondicoesRequisicao c;
  if (filtroMer_) c.Linha(eCodMer->Where());
  c.Linha(QStringLiteral("and transfer.sitdes = 0"));
  const ResultadoPg r = ExecutarMeu(c.Montar(QStringLiteral("select distinct transfer.cod, transfer.codpedpro, transfer.dat "
                                                            "from itetra\n"
                                                            "left join transfer on transfer.cod = itetra.codtra\n"
                                                            "left join mercador on mercador.cod = itetra.codmer\n"
                                                            "/*w*/\n/*o*/"),
                                             QStringLiteral("order by transfer.codpedpro, transfer.cod")));
  ordens_.clear();
  for (int i = 0; i < r.Linhas(); ++i) {
    const QDate d = QDate::fromString(TextoEm(r, i, 2), Qt::ISODate);
    ordens_.append({InteiroEm(r, i, 0), TextoEm(r, i, 1), d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString()});
  }
  ExecutarRelatorioProducao(*this, relatorio_, [this] { Imprimir(); });
}

void TRelResPro::Cabecalho() {
  tRelSof1& r = *relatorio_;
  CabecalhoRelatorioProducao(r, windowTitle());
  if (filtroMer_) r.ImprimeTexto(1, ProximaLinhaProducao(r), eCodMer->Caption() + u' ' + eCodMer->Descricao());
  RegraProducao(r, u'=');
}

void TRelResPro::Imprimir() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioProducao(r);
  Cabecalho();
  if (ordens_.isEmpty())
    r.ImprimeTexto(1, ProximaLinhaProducao(r),
                   QStringLiteral("Não existem informações que satisfaçam a filtragem informada."));
  for (int i = 0; i < ordens_.size(); ++i) {
    ImprimirOrdem(ordens_[i]);
    if (i + 1 < ordens_.size() && (r.texto.EjetarPagina || r.texto.LinhaAtualTexto > kUltimaLinhaProducao)) {
      r.EjectTexto();
      Cabecalho();
    }
  }
  r.finalizar(true);
}

void TRelResPro::ImprimirOrdem(const Ordem& o) {
  tRelSof1& r = *relatorio_;
  const int l = ProximaLinhaProducao(r);
  r.ImprimeTexto(1, l, QStringLiteral("O.P.: ") + o.codPedPro);
  r.ImprimeTexto(20, l, QStringLiteral("Data: ") + o.dat);
  const QString ref = ImprimirGrade(o.codTra);
  if (cbFot->isChecked()) ImprimirFoto(ref);
  const int t = ProximaLinhaProducao(r);
  r.ImprimeTexto(1, t, QStringLiteral("Operação"));
  r.ImprimeTexto(20, t, QStringLiteral("Referência"));
  r.ImprimeTexto(40, t, QStringLiteral("Produto"));
  r.ImprimeTexto(90, t, QStringLiteral("Tam"));
  r.ImprimeTexto(95, t, QStringLiteral("      Qtde"));
  ImprimirReservas(o.codPedPro);
}

QString TRelResPro::ImprimirGrade(int codTra) {
  tRelSof1& r = *relatorio_;
  const ResultadoPg q = ExecutarMeu(QStringLiteral("select mercador.codbar, mercador.codpad, mercador.codtam, itetra.qua "
                                                   "from itetra join mercador on mercador.cod = itetra.codmer "
                                                   "where itetra.codtra = $1 order by itetra.cod"),
                                    {codTra});
  CopiaGrade itens, grade;
  itens.titulos = QStringList(ColunaReserva::Fixas);
  for (int i = 0; i < q.Linhas(); ++i) {
    QStringList linha(ColunaReserva::Fixas);
    linha[ColunaReserva::Referencia] = TextoEm(q, i, 0), linha[ColunaReserva::Cor] = TextoEm(q, i, 1);
    linha[ColunaReserva::Tamanho] = TextoEm(q, i, 2), linha[ColunaReserva::Quantidade] = DecimalEm(q, i, 3).TextoSimples();
    itens.linhas.push_back(linha);
  }
  GerarGradeTamanhos(itens, grade, false, ColunaReserva::Referencia, ColunaReserva::Cor, ColunaReserva::Fixas,
                     ColunaReserva::Tamanho, ColunaReserva::Quantidade, -1, -1, ColunaReserva::Total, -1);
  std::stable_sort(grade.linhas.begin(), grade.linhas.end(), [](const QStringList& a, const QStringList& b) {
    return std::pair(a[ColunaReserva::Referencia], a[ColunaReserva::Cor]) <
           std::pair(b[ColunaReserva::Referencia], b[ColunaReserva::Cor]);
  });
  const int l = ProximaLinhaProducao(r);
  for (int col = ColunaReserva::Fixas; col < grade.titulos.size(); ++col)
    r.ImprimeTexto(24 + 5 * (col - ColunaReserva::Fixas), l, grade.titulos[col].rightJustified(3));
  for (const QStringList& linha : grade.linhas) {
    const int lq = ProximaLinhaProducao(r);
    for (int col = ColunaReserva::Fixas; col < linha.size(); ++col)
      r.ImprimeTexto(22 + 5 * (col - ColunaReserva::Fixas), lq, linha[col]);
  }
  return q.Linhas() > 0 ? TextoEm(q, q.Linhas() - 1, 0) : QString();
}

// Drawn at the left margin under a blank line, on the outputs that draw; a
// text output has no room for a picture and leaves none.
void TRelResPro::ImprimirFoto(const QString& ref) {
  tRelSof1& r = *relatorio_;
  const QString arquivo = ResolverCaminho(PastaImagens + QStringLiteral("/") + ref + QStringLiteral("_a.jpg"));
  if (ref.isEmpty() || !QFile::exists(arquivo)) return;
  const QImage foto(arquivo);
  if (foto.isNull() || !r.saida) return;
  PularLinhasProducao(r, 1);
  // On a printer the picture grows with the printer's resolution over the screen's.
  const double escala = EscalaFotoReserva(foto.size());
  const double escalaX = r.ciVisualizar ? 1.0 : r.escalax, escalaY = r.ciVisualizar ? 1.0 : r.escalay;
  const QRectF destino(0, r.texto.PosicaoYTexto + r.texto.AlturaLinhaTexto, foto.width() * escala * escalaX,
                       foto.height() * escala * escalaY);
  r.saida->drawImage(destino, foto);
  const int maximo = r.texto.LinhaAtualTexto + kUltimaLinhaProducao;
  while (r.texto.PosicaoYTexto < destino.bottom() && r.texto.LinhaAtualTexto < maximo)
    r.ImprimeTexto(1, ProximaLinhaProducao(r), QString());
}

void TRelResPro::ImprimirReservas(const QString& codPedPro) {
  tRelSof1& r = *relatorio_;
  CondicoesRequisicao c;
  c.Valor(QStringLiteral("and resmer.codpedpro = %1"), codPedPro.toInt());
  if (filtroOpe_) c.Linha(eCodOpePro->Where());
  const ResultadoPg q = ExecutarMeu(
      c.Montar(QStringLiteral("select mercador.codbar, mercador.codtam, mercador.mer, sum(iteresmer.quaped) qua, "
                              "opepro.opepro from iteresmer\n"
                              "left join mercador on mercador.cod = iteresmer.codmer\n"
                              "left join resmer on resmer.cod = iteresmer.codresmer\n"
                              "left join opepro on opepro.cod = resmer.codopepro\n/*w*/\n"
                              "group by mercador.codbar, mercador.codtam, opepro.opepro, mercador.mer\n/*o*/"),
               QStringLiteral("order by opepro.opepro, mercador.codbar, mercador.codtam")),
      c.Valores());
  for (int i = 0; i < q.Linhas(); ++i) {
    const int l = ProximaLinhaProducao(r);
    r.ImprimeTexto(1, l, TextoEm(q, i, 4));
    r.ImprimeTexto(20, l, TextoEm(q, i, 0));
    r.ImprimeTexto(40, l, TextoEm(q, i, 2).left(49));
    r.ImprimeTexto(90, l, TextoEm(q, i, 1));
    r.ImprimeTexto(95, l, FormatarValorItem(QStringLiteral("%10n"), DecimalEm(q, i, 3)));
  }
}

// The quotation form's end: "Gerar Ordem Compra" with its checks, the way
// of a quotation above the cost centre's ceiling, and the review of such a
// quotation ("Cotação Acima Teto", the opening question, "Re-Fazer
// Cotação").  The questions are asked first; the writes are ordem_cotacao.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/dialogos.h"
#include "foundation/erros.h"
#include "foundation/geral/traduzir_erro.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/internet/email.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid.h"
#include "purchasing/quotation/arquivo_cot.h"
#include "purchasing/quotation/cotacao.h"
#include "purchasing/quotation/movcot.h"
#include "purchasing/quotation/observacao_cotacao.h"
#include "purchasing/quotation/ordem_cotacao.h"
#include "purchasing/quotation/requisicao_compra.h"
#include "business/quadro.h"

namespace {
const QString kNaoPodeGerarOrdem = QStringLiteral("Não pode gerar ordem de compra");

bool EscolhidoOrdem(const TDataSet& t) { return t.FieldByName(QStringLiteral("Sel"))->AsBoolean(); }

QList<ItemRequisicaoCotacao> ItensRequisicaoOrdem(TabelaMemoria& t, bool soEscolhidos) {
  QList<ItemRequisicaoCotacao> itens;
  for (t.First(); !t.Eof(); t.Next())
    if (!soEscolhidos || EscolhidoOrdem(t))
      itens.append({t.FieldByName(QStringLiteral("CodIteCot"))->AsInteger(), t.FieldByName(QStringLiteral("CodMer"))->AsInteger(),
                    t.FieldByName(QStringLiteral("Cod"))->AsInteger()});
  return itens;
}

// The sender of the installation's e-mail field ("mailbox|sender"; the
// whole field without "|").
QString RemetenteInstalacaoOrdem() {
  const QString campo = RegCli.Diverso.email;
  return (campo.contains(u'|') ? campo.section(u'|', 1) : campo).trimmed();
}

bool EnviarAlertaTetoOrdem(const QString& arquivoTexto, const QString& obs, QString& erro, QString& cabecalho) {
  try {
    const ContaEmail conta = ContaDoUsuario();
    EnviarAnexoMessagemEmail({ResolverCaminho(arquivoTexto)}, QStringLiteral("Requisição de Compra"),
                             QStringLiteral("Requisição de Compra excedeu Teto"), RemetenteInstalacaoOrdem(),
                             {CaixaPostalInstalacao()}, obs, conta.porta, conta.servidor, conta.usuario, conta.senha);
    return true;
  } catch (const EInternet&) {
    const TraducaoErro t = TraduzirErroCapturado(std::current_exception(), cabecalho);
    erro = t.mensagem;
    cabecalho = t.cabecalho;
  } catch (const std::exception& e) {
    erro = TextoDaFalha(e);
  }
  return false;
}

// Each answered spreadsheet of the suppliers kept in \eTeto goes back to
// \Fornecedor (a file already there is kept) and leaves \eTeto.
void DevolverPlanilhasOrdem(TabelaMemoria& tFor, const QString& centro) {
  const QString fornecedor = ResolverCaminho(QStringLiteral("\\Fornecedor"));
  QDir().mkpath(fornecedor);
  for (tFor.First(); !tFor.Eof(); tFor.Next()) {
    const QString nome = QStringLiteral("Cotacao_") +
                         NomeArquivoCotacao(tFor.FieldByName(QStringLiteral("For"))->AsString() + u'_' + centro);
    for (const QString& extensao : {QStringLiteral(".xlsx"), QStringLiteral(".xls")}) {
      const QString origem = ResolverCaminho(QStringLiteral("\\eTeto\\") + nome + extensao);
      if (!QFile::exists(origem)) continue;
      const QString destino = fornecedor + u'/' + nome + extensao;
      if (!QFile::exists(destino)) QFile::copy(origem, destino);
      if (QFile::exists(destino)) QFile::remove(origem);
    }
  }
}
}  // namespace

bool TMovCot::LimitadoPeloTeto() const { return UsuarioLimitadoTetoCotacao(); }

void TMovCot::LigarOrdemCompra() {
  bCotAciTet->setVisible(!LimitadoPeloTeto());
  connect(bGerOrdCom, &QPushButton::clicked, this, [this] { GerarOrdemCompra(true); });
  connect(GerarOrdemCompra1, &QAction::triggered, this, [this] { GerarOrdemCompra(false); });
  connect(bReFazCot, &QPushButton::clicked, this, [this] { ReFazerCotacao(); });
  connect(ReFazerCotacao1, &QAction::triggered, this, [this] { ReFazerCotacao(); });
  connect(bCotAciTet, &QPushButton::clicked, this, [this] { AbrirCotacaoAcimaTeto(); });
}

void TMovCot::HabilitarOrdemCompra(bool sim) {
  bGerOrdCom->setEnabled(sim);
  GerarOrdemCompra1->setEnabled(sim);
}

void TMovCot::EsvaziarCotacao() {
  cotacao->tCot->Esvaziar();
  cotacao->tFor->Esvaziar();
  eArq->clear();
}

void TMovCot::GerarOrdemCompra(bool porBotao) {
  limpou = false;
  vExcTxt = false;
  vExdTet = false;
  TerminarOrdemCompra(EtapasOrdemCompra(porBotao));
}

TMovCot::FimOrdem TMovCot::EtapasOrdemCompra(bool porBotao) {
  TabelaMemoria& t = *cotacao->tCot;
  TabelaMemoria& f = *cotacao->tFor;
  // A refusal keeps the quotation on the screen as it is.
  auto recusar = [](const QString& texto) {
    ExibirMensagem(kNaoPodeGerarOrdem, texto, 4, 1);
    return FimOrdem::Manter;
  };
  if (t.IsEmpty()) return recusar(QStringLiteral("Não há itens na cotação"));
  const int centro = t.FieldByName(QStringLiteral("CodCenCus"))->AsInteger();
  Decimal total, quantidade;
  int itens = 0;
  for (t.First(); !t.Eof(); t.Next()) {
    if (!EscolhidoOrdem(t)) continue;
    ++itens;
    total = (total + t.FieldByName(QStringLiteral("ValTotMen"))->AsCurrency()).Arredondar(2);
    quantidade += t.FieldByName(QStringLiteral("QuaCot"))->AsCurrency();
  }
  if (itens == 0) return recusar(QStringLiteral("Não há itens selecionados na cotação"));
  int escolhidos = 0, slot = 0, codFor = 0;
  Decimal perDes;
  for (f.First(); !f.Eof(); f.Next()) {
    if (!EscolhidoOrdem(f)) continue;
    ++escolhidos;
    slot = f.FieldByName(QStringLiteral("Cod"))->AsInteger();
    codFor = f.FieldByName(QStringLiteral("CodFor"))->AsInteger();
    perDes = f.FieldByName(QStringLiteral("PerDes"))->AsCurrency();
  }
  if (escolhidos == 0) return recusar(QStringLiteral("Não há Fornecedor selecionado"));
  if (escolhidos > 1) return recusar(QStringLiteral("Mais de um Fornecedor selecionado"));
  if (f.RecordCount() <= 2) return recusar(QStringLiteral("Necessário fazer o comparativo com no mínimo 3 fornecedores"));
  if (LimitadoPeloTeto()) {
    const Decimal teto = DecimalEm(
        ExecutarMeu(QStringLiteral("select coalesce((select valtetpercot from cencus where cod = $1), 0)"), {centro}), 0, 0);
    if (total > teto) return CaminhoTeto(porBotao, teto, centro);
  }
  if (quantidade == Decimal()) return recusar(QStringLiteral("Quantidade de itens em estoque é suficente"));

  QString obs;
  if (!PerguntarObservacaoCotacao(QStringLiteral("Observação"), obs, this)) {
    if (ExibirMensagem(QStringLiteral("Cancelar ordem de compra"), QStringLiteral("Cancelar ordem de compra"), 2, 2) == 1)
      return FimOrdem::Manter;
    obs.clear();
  }

  vExcTxt = true;
  OrdemCotacao o;
  o.Dat = Relogio::Agora().date();
  o.CodFor = codFor;
  o.CodUsu = Pg.gCodUsuario.toInt();
  o.Obs = obs;
  o.PerDes = perDes;
  t.First();
  o.CodCenCus = t.FieldByName(QStringLiteral("CodCenCus"))->AsInteger();
  const bool temColuna = slot >= 1 && slot <= kSlotsCotacao;
  for (t.First(); !t.Eof(); t.Next()) {
    if (!EscolhidoOrdem(t)) {
      vExcTxt = false;
      continue;
    }
    const Decimal quaCot = t.FieldByName(QStringLiteral("QuaCot"))->AsCurrency();
    if (ArredondarParCotacao(quaCot) < Decimal(1)) continue;
    o.Itens.append({t.FieldByName(QStringLiteral("CodIteCot"))->AsInteger(), t.FieldByName(QStringLiteral("CodMer"))->AsInteger(),
                    t.FieldByName(QStringLiteral("Cod"))->AsInteger(), quaCot,
                    temColuna ? t.FieldByName(QStringLiteral("ValUni") + QString::number(slot))->AsCurrency() : Decimal(),
                    t.FieldByName(QStringLiteral("DesIte"))->AsString()});
  }
  QString erro;
  if (!GravarOrdemCotacao(o, erro)) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível inserir.||Mensagem:|") + erro, 1, 1);
    vExcTxt = false;
    ExibirMensagem(QStringLiteral("Ordem de compra "), QStringLiteral("Erro ao lançar ordem de compra, verifique itens da cotação"),
                   4, 1);
    return FimOrdem::Gerou;
  }
  for (int item : o.Ordenados)
    if (t.Locate(QStringLiteral("CodIteCot"), item)) t.Delete();
  ExibirMensagem(QStringLiteral("Ordem de compra "), QStringLiteral("Intens da cotação enviados a ordem de compra"), 4, 1);
  return FimOrdem::Gerou;
}

void TMovCot::TerminarOrdemCompra(FimOrdem fim) {
  TabelaMemoria& t = *cotacao->tCot;
  if (fim == FimOrdem::Gerou) {
    // After the order that empties the grid the answered spreadsheets (or
    // the reviewed quotation file) have served their turn.
    if (vExcTxt && t.IsEmpty())
      for (const QString& a : ArquivosDaListaCotacao(eArq->text())) QFile::remove(ResolverCaminho(a));
    if (t.IsEmpty()) {
      EsvaziarCotacao();
    } else {
      cotacao->MarcarTodos();
      cotacao->Recalcular();
    }
  } else if (fim == FimOrdem::Esvaziar) {
    EsvaziarCotacao();
  }
  vExcTxt = false;
  vExdTet = false;
  Atualizar();
}

bool TMovCot::SalvarAcimaTeto(bool porBotao, const QString& centro, QString& erro, bool& cancelado) {
  QString caminho;
  if (porBotao) {
    QDir().mkpath(ResolverCaminho(QStringLiteral("\\Cota")));
    caminho = ResolverCaminho(NomeArquivoCotBotao(centro, Relogio::Agora()));
  } else {
    caminho = CaminhoCotacaoMenu();
    if (caminho.isEmpty()) {
      cancelado = true;
      return false;
    }
  }
  eArq->setText(caminho);
  return GravarArquivoCotacao(*this, caminho, &erro);
}

// Above the ceiling no order is made: the quotation is saved, compared in
// the text file, sent to the company's mailbox and its items held for a
// review.  Anything failing before the marks leaves the items as they were.
TMovCot::FimOrdem TMovCot::CaminhoTeto(bool porBotao, const Decimal& teto, int codCenCus) {
  ExibirMensagem(QStringLiteral("Valor da cotação excedido"), QStringLiteral(" Valor máximo permito= ") + teto.Formatar(2, true),
                 1, 1);
  QString obs;
  PerguntarObservacaoCotacao(QStringLiteral("Observação"), obs, this);
  vExdTet = true;
  const QStringList lista = ArquivosDaListaCotacao(eArq->text());
  QString erro;
  bool cancelado = false;
  if (!SalvarAcimaTeto(porBotao, NomeCentroCotacao(codCenCus), erro, cancelado)) {
    if (!cancelado) ExibirMensagem(QStringLiteral("Erro ao gravar cotação"), erro, 1, 1);
    return FimOrdem::Manter;
  }
  QString arquivoTexto;
  if (!ImprimirCotacaoForm(ImpressaoCotacao::TodaCotacaoFornecedores, TodaCotacaoFornecedores1, !porBotao, &erro,
                           &arquivoTexto)) {
    ExibirMensagem(QStringLiteral("Erro ao gravar arquivo"), erro, 1, 1);
    return FimOrdem::Manter;
  }
  if (QString cabecalho = QStringLiteral("Erro ao Enviar e-Mail"); !EnviarAlertaTetoOrdem(arquivoTexto, obs, erro, cabecalho)) {
    ExibirMensagem(cabecalho, erro, 1, 1);
    return FimOrdem::Manter;
  }
  TabelaMemoria& t = *cotacao->tCot;
  const QList<ItemRequisicaoCotacao> escolhidos = ItensRequisicaoOrdem(t, true);
  if (!MarcarAcimaTetoCotacao(escolhidos, obs, erro)) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível alterar.||Mensagem:|") + erro, 1, 1);
    return FimOrdem::Manter;
  }
  if (escolhidos.size() == t.RecordCount()) MoverParaTetoCotacao(lista);
  ExibirMensagem(QStringLiteral("Valor da cotação excedido"), QStringLiteral("Cotação enviada para revisão"), 4, 1);
  return FimOrdem::Esvaziar;
}

bool TMovCot::PerguntarCotacaoAcimaTeto() {
  if (LimitadoPeloTeto()) return false;
  if (ExibirMensagem(QStringLiteral("Cotação Acima Teto"), QStringLiteral("Ir direto para Cotação que Execedeu Teto"), 2, 2) != 1)
    return false;
  AbrirCotacaoAcimaTeto();
  return true;
}

void TMovCot::AbrirCotacaoAcimaTeto() {
  if (LimitadoPeloTeto()) {
    ExibirMensagem(QStringLiteral("Acesso Negado"), QStringLiteral("Sem Permissão para esta etapa"), 4, 1);
    return;
  }
  limpou = false;
  if (!cotacao->tCot->IsEmpty()) EsvaziarCotacao();
  QDir().mkpath(ResolverCaminho(QStringLiteral("\\Cota")));
  PedidoArquivo pedido;
  pedido.tipo = PedidoArquivo::Abrir;
  pedido.pasta = ResolverCaminho(QStringLiteral("\\Cota"));
  pedido.filtro = QStringLiteral("Arquivos de Cotação (*.cot)");
  const QStringList escolhido = DialogosAtuais().EscolherArquivo(pedido);
  if (escolhido.isEmpty()) return;
  eArq->setText(escolhido.first());
  QString erro;
  if (!LerArquivoCotacao(*this, escolhido.first(), &erro)) {
    ExibirMensagem(QStringLiteral("Erro ao abrir cotação"), erro, 1, 1);
    EsvaziarCotacao();
    return;
  }
  cotacao->MarcarTodos();
  cotacao->Recalcular();
  HabilitarOrdemCompra(true);
  cotacao->ProporVencedor();
  eArq->setText(eArq->text() + u';');
  Atualizar();
  gCot->setFocus();
}

void TMovCot::ReFazerCotacao() {
  QString obs;
  if (!PerguntarObservacaoCotacao(QStringLiteral("Observação para refazer a cotação"), obs, this)) return;
  limpou = false;
  EnviarEmailFornecedores1->setEnabled(true);
  bReFazCot->setEnabled(false);
  ReFazerCotacao1->setEnabled(false);
  TabelaMemoria& t = *cotacao->tCot;
  const QString centro =
      t.IsEmpty() ? QString() : NomeCentroCotacao(t.FieldByName(QStringLiteral("CodCenCus"))->AsInteger());
  QString erro;
  if (!RefazerItensCotacao(ItensRequisicaoOrdem(t, false), obs, erro)) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível alterar.||Mensagem:|") + erro, 1, 1);
    return;
  }
  DevolverPlanilhasOrdem(*cotacao->tFor, centro);
  // Only a quotation file is deleted, never a list of spreadsheets.
  const QStringList arquivos = ArquivosDaListaCotacao(eArq->text());
  if (arquivos.size() == 1 && arquivos[0].endsWith(QStringLiteral(".cot"), Qt::CaseInsensitive))
    QFile::remove(ResolverCaminho(arquivos[0]));
  EsvaziarCotacao();
  Atualizar();
  ExibirMensagem(QStringLiteral("Re-Fazer Cotação"), QStringLiteral("Itens devolvidos para nova cotação"), 4, 1);
}

#include "finance/receivables/movrecbol.h"

#include <functional>

#include <QBoxLayout>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>

#include "business/bloqueio_parcelas.h"
#include "business/configuracao.h"
#include "business/juros.h"
#include "business/quadro.h"
#include "business/receber_contas.h"
#include "business/recebimento.h"
#include "business/recibos.h"
#include "business/sql_meu.h"
#include "finance/collection/boleto/codigo_barra.h"
#include "finance/receivables/grade_recebimento.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/delegado_texto_proprio.h"
#include "foundation/texto/numeros.h"
#include "ui_movrecbol.h"

namespace {

QString DataBol(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// A line of "Cobranças Lançadas" keeps eight tab-separated fields (the
// instalment code first, the receivable code last); the list shows the six
// between them under their headings.
constexpr int kColunasCobrancas = 6;

QString TextoColunaCobranca(const QString& linha, int coluna) { return linha.section(u'\t', coluna + 1, coluna + 1); }

class DelegadoCobrancas : public DelegadoTextoProprio {
public:
  DelegadoCobrancas(QHeaderView* cabecalho, QObject* dono) : DelegadoTextoProprio(dono), cabecalho_(cabecalho) {}

protected:
  void PintarTexto(QPainter& pintor, const QStyleOptionViewItem& o, const QString& linha, const QRect&) const override {
    for (int c = 0; c < kColunasCobrancas; ++c) {
      const QRect r(o.rect.left() + cabecalho_->sectionViewportPosition(c) + 3, o.rect.top(),
                    cabecalho_->sectionSize(c) - 6, o.rect.height());
      const bool valor = c == 3 || c == 4;
      pintor.drawText(r, Qt::AlignVCenter | (valor ? Qt::AlignRight : Qt::AlignLeft),
                      o.fontMetrics.elidedText(TextoColunaCobranca(linha, c).trimmed(), Qt::ElideRight, r.width()));
    }
  }

private:
  QHeaderView* cabecalho_;
};

// The headings over the list, in the list's own layout; a column resized
// there redraws the list.
void ColunasCobrancas(QListWidget* lista) {
  auto* cabecalho = new QHeaderView(Qt::Horizontal, lista->parentWidget());
  cabecalho->setObjectName(QStringLiteral("qt_cabecalhoCobrancas"));
  auto* titulos = new QStandardItemModel(0, kColunasCobrancas, cabecalho);
  titulos->setHorizontalHeaderLabels({QStringLiteral("Boleto"), QStringLiteral("Data Vcto"), QStringLiteral("Data Pagto"),
                                      QStringLiteral("Vlr Original"), QStringLiteral("Vlr Pago"),
                                      QStringLiteral("Cliente")});
  cabecalho->setModel(titulos);
  cabecalho->setFocusPolicy(Qt::NoFocus);
  const int m = lista->fontMetrics().horizontalAdvance(u'0');
  const int larguras[kColunasCobrancas] = {24, 11, 11, 14, 14, 30};
  for (int c = 0; c < kColunasCobrancas; ++c) cabecalho->resizeSection(c, larguras[c] * m);
  cabecalho->setStretchLastSection(true);
  lista->setItemDelegate(new DelegadoCobrancas(cabecalho, lista));
  QObject::connect(cabecalho, &QHeaderView::sectionResized, lista->viewport(), [lista] { lista->viewport()->update(); });
  const std::function<bool(QLayout*)> inserir = [&](QLayout* l) {
    for (int i = 0; l && i < l->count(); ++i) {
      if (l->itemAt(i)->widget() == lista) {
        if (auto* caixa = qobject_cast<QBoxLayout*>(l)) caixa->insertWidget(i, cabecalho);
        return true;
      }
      if (inserir(l->itemAt(i)->layout())) return true;
    }
    return false;
  };
  inserir(lista->parentWidget()->layout());
}

// What a screen reader says of a line: its six columns, named.
QString LeituraCobranca(const QString& linha) {
  static const char* const nomes[kColunasCobrancas] = {"Boleto", "Data Vcto", "Data Pagto", "Vlr Original", "Vlr Pago",
                                                       "Cliente"};
  QStringList partes;
  for (int c = 0; c < kColunasCobrancas; ++c)
    partes << QString::fromUtf8(nomes[c]) + u' ' + TextoColunaCobranca(linha, c).trimmed();
  return partes.join(QStringLiteral(", "));
}

}  // namespace

LeituraBoletoRec LerCodigoBarraBoletoRec(const QString& codigo, const QDate& hoje) {
  LeituraBoletoRec l;
  l.banco = codigo.left(3).toInt();
  l.vencimento = DataDoFatorVencimento(codigo.mid(5, 4), hoje);
  l.valor = Decimal::DeBruto(codigo.mid(9, 10).toLongLong() * 100);
  l.bancoConhecido = true;
  switch (l.banco) {
    case 1: l.numero = codigo.mid(25, 17); break;
    case 104: l.numero = QStringLiteral("80000") + codigo.mid(34, 10); break;
    case 341: l.numero = codigo.mid(19, 12); break;
    case 356: l.numero = codigo.mid(31, 13); break;
    default: l.bancoConhecido = false;
  }
  return l;
}

QString BoletoABaixarRec(const QString& numero, const QString& sequencia) {
  return numero.left(std::max<qsizetype>(0, numero.size() - sequencia.size())) + sequencia;
}

tmovRecBol::tmovRecBol(QWidget* dono) : TForm(dono) {
  Ui::tmovRecBol ui;
  ui.setupUi(this);
  setWindowState(windowState() | Qt::WindowMaximized);   // the slips are read with the list in full view
  eLinDig = ui.eLinDig;
  cbLei = ui.cbLei;
  eNumBol = ui.eNumBol;
  eSeqBol = ui.eSeqBol;
  eBolBai = ui.eBolBai;
  eDatPag = ui.eDatPag;
  eValPag = ui.eValPag;
  BitBtn1 = ui.BitBtn1;
  cb = ui.cb;
  ColunasCobrancas(cb);
  Button1 = ui.Button1;
  eCodCc = ui.eCodCc;
  lCc = ui.lCc;
  BitBtn2 = ui.BitBtn2;
  bRec = ui.bRec;
  bRecibo = ui.bRecibo;
  const tRegCliCad& m = RegCli.Cadastro[EmpresaAtual];
  const bool imoveis = m.Imobiliaria || m.Loteamento || m.Empreendimento;
  bRec->setVisible(imoveis);
  bRecibo->setVisible(imoveis);

  connect(eLinDig, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (t.size() == 44) CopiaDados();
  });
  auto atualizarBoleto = [this] { eBolBai->setText(BoletoABaixarRec(eNumBol->text(), eSeqBol->text())); };
  connect(eNumBol, &QLineEdit::textChanged, this, atualizarBoleto);
  connect(eSeqBol, &QLineEdit::textChanged, this, atualizarBoleto);
  connect(eCodCc, &QLineEdit::textChanged, this, [this](const QString& t) {
    bool numero = false;
    const int cod = t.trimmed().toInt(&numero);
    const ResultadoPg r = numero ? ExecutarMeu(QStringLiteral("select cc from cc where cod = $1"), {cod}) : ResultadoPg();
    lCc->setText(r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString());
  });
  connect(cbLei, &QCheckBox::clicked, this, [this] { eLinDig->setFocus(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(bRec, &QPushButton::clicked, this, [this] { bRecClick(); });
  connect(bRecibo, &QPushButton::clicked, this, [this] { bReciboClick(); });
}

void tmovRecBol::CopiaDados() {
  const QString codigo = eLinDig->text().trimmed();
  if (codigo.isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro de Leitura"), QStringLiteral("Faça a leitura novamente"), 1, 1);
    return;
  }
  const QDate hoje = Relogio::Hoje();
  const LeituraBoletoRec l = LerCodigoBarraBoletoRec(codigo, hoje);
  eDatPag->setText(DataBol(hoje));
  const Decimal juros = l.vencimento.isValid()
                            ? CalcularJuros(DiasCarencia[0], l.vencimento, hoje, l.valor, TaxaJuroMesConfigurada(),
                                            TaxaMultaConfigurada(), Decimal())
                            : Decimal();
  eValPag->setText(FormatoValorRec(l.valor + juros, 10));
  if (l.bancoConhecido)
    eNumBol->setText(l.numero);
  else
    ExibirMensagem(QStringLiteral("Rotina Não desenvolvida para este banco"),
                   QStringLiteral(" Entre em contato com o suporte do sistema para pedir a inclusão deste banco"), 1, 1);
}

void tmovRecBol::BitBtn1Click() {
  if (!QDate::fromString(eDatPag->text().trimmed(), QStringLiteral("dd/MM/yyyy")).isValid()) {
    ExibirMensagem(QStringLiteral("Erro ao Confirmar"), QStringLiteral("Data inválida"), 1, 1);
    return;
  }
  const Decimal pago = ConverterMoeda(eValPag->text());
  if (pago <= Decimal()) {
    ExibirMensagem(QStringLiteral("Erro ao Depositar"), QStringLiteral("Valor Pago inválido"), 1, 1);
    return;
  }
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select p.cod, trim(p.numblo), p.datven, coalesce(p.vlrpag, 0), c.fan, p.codrec from parrec p "
                     "left join receber r on r.cod = p.codrec left join cliente c on c.cod = r.codcli "
                     "where p.numblo is not null and coalesce(p.pag, 0) = 0 and trim(p.numblo) = $1 "
                     "order by p.cod limit 1"),
      {eBolBai->text().trimmed()});
  if (r.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Erro ao Confirmar"), QStringLiteral("Boleto não encontrado"), 1, 1);
    return;
  }
  const QString cod = TextoEm(r, 0, 0);
  for (int i = 0; i < cb->count(); ++i)
    if (cb->item(i)->text().section(u'\t', 0, 0) == cod) {
      ExibirMensagem(QStringLiteral("Erro ao Confirmar"), QStringLiteral("Boleto já lançado"), 1, 1);
      return;
    }
  const QStringList campos = {cod,
                              TextoEm(r, 0, 1),
                              DataBol(QDate::fromString(TextoEm(r, 0, 2), Qt::ISODate)),
                              eDatPag->text().trimmed(),
                              FormatoValorRec(DecimalEm(r, 0, 3), 13),
                              FormatoValorRec(pago, 13),
                              TextoEm(r, 0, 4),
                              TextoEm(r, 0, 5)};
  auto* item = new QListWidgetItem(campos.join(u'\t') + u'\t', cb);
  item->setData(Qt::AccessibleTextRole, LeituraCobranca(item->text()));
  (cbLei->isChecked() ? eLinDig : eDatPag)->setFocus();
}

void tmovRecBol::Button1Click() {
  if (cb->currentRow() < 0) {
    ExibirMensagem(QStringLiteral("Erro ao Excluir"), QStringLiteral("Nenhum item selecionado"), 1, 1);
    return;
  }
  if (ExibirMensagem(QStringLiteral("Excluindo"), QStringLiteral("Continuar"), 2, 2) == 1) delete cb->takeItem(cb->currentRow());
}

// The whole list is received in one transaction: a line that fails undoes
// the others and the list stays for another try.
void tmovRecBol::BitBtn2Click() {
  bool numero = false;
  const int conta = eCodCc->text().trimmed().toInt(&numero);
  if (!numero || ExecutarMeu(QStringLiteral("select 1 from cc where cod = $1"), {conta}).Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Erro ao Depositar"), QStringLiteral("Conta corrente inválida"), 1, 1);
    return;
  }
  if (cb->count() == 0) {
    ExibirMensagem(QStringLiteral("Erro ao Depositar"), QStringLiteral("Não existem boletos a serem depositados"), 1, 1);
    return;
  }
  // Answered "Não", the list is given up as after a deposit.
  if (ExibirMensagem(QStringLiteral("Depositando..."), QStringLiteral("Continuar?"), 2, 2) != 1) {
    cb->clear();
    eDatPag->setFocus();
    return;
  }
  RecusaSobBloqueio falha;
  bool falhou = false;
  {
    TransacaoGuarda transacao;
    for (int i = 0; i < cb->count(); ++i) {
      const QStringList c = cb->item(i)->text().split(u'\t');
      const Decimal original = ConverterMoeda(c.value(4)), pago = ConverterMoeda(c.value(5));
      if (BaixarContasReceber(c.value(0), pago, 3, pago - original, c.value(3), QString::number(conta), QString(),
                              Decimal(), false, nullptr, 0, falha) < 0) {
        falhou = true;
        break;
      }
      CorrigirPlanoContasParcela(c.value(7).toInt(), 3);
    }
    if (!falhou) transacao.Confirmar();
  }
  // A failed line is told once the whole list has been rolled back.
  if (falhou) {
    MostrarRecusaSobBloqueio(falha);
    return;
  }
  ExibirMensagem(QStringLiteral("Depositando"), QStringLiteral("Depósito Concluído"), 4, 1);
  cb->clear();
  eDatPag->setFocus();
}

QString tmovRecBol::CodigosDaLista() const {
  QString codigos;
  for (int i = 0; i < cb->count(); ++i) codigos += cb->item(i)->text().section(u'\t', 0, 0) + u'|';
  return codigos;
}

void tmovRecBol::bRecClick() {
  if (!VerificarPermissao(QStringLiteral("Pag"), QStringLiteral("CadRec"), QStringLiteral("Não pode receber"))) return;
  if (cb->count() == 0) {
    ExibirMensagem(QStringLiteral("Erro ao Receber"), QStringLiteral("Não existem Boletos a receber "), 1, 1);
    return;
  }
  ReceberParcelas(CodigosDaLista(), false);
  cb->clear();
}

void tmovRecBol::bReciboClick() {
  if (cb->count() == 0) {
    ExibirMensagem(QStringLiteral("Erro ao Imprimir"), QStringLiteral("Não existem Boletos a Imprimir Recibo "), 1, 1);
    return;
  }
  GerarTextoReciboReceber(CodigosDaLista());
}

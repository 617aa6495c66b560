#include "invoicing/nfe/inutilizar_nota.h"

#include <QEvent>
#include <QFile>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/nfe/arquivo_evento.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/servicos_nfe.h"
#include "nfe/services/webservices_nfe.h"
#include "business/quadro.h"

namespace {

QLineEdit* EditInutilizacao(QWidget* painel, const char* nome) {
  return painel->findChild<QLineEdit*>(QLatin1String(nome));
}

// Entering the year edit puts the current year back.
class AnoAoEntrarInutilizacao : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() == QEvent::FocusIn)
      static_cast<QLineEdit*>(alvo)->setText(Relogio::Hoje().toString(QStringLiteral("yyyy")));
    return false;
  }
};

void MensagemNumeroInutilizacao(QLineEdit* edit, const char* texto) {
  ExibirMensagem(QStringLiteral("Número da Nota Inválida"), QString::fromUtf8(texto), 1, 1);
  edit->setFocus();
}

// The first number: empty, negative or not a number is refused.
bool ConferirInicialInutilizacao(QWidget* painel) {
  QLineEdit* ini = EditInutilizacao(painel, "eInuNfe_Ini");
  bool ok = false;
  const int numero = ini->text().trimmed().toInt(&ok);
  if (ok && numero >= 0) return true;
  MensagemNumeroInutilizacao(ini, "Informe o nr. Inicial da Nota.");
  return false;
}

// The last number against the first; a number that is not one is left to
// the first number's check and to the send (no error out of an edit's event).
bool ConferirFinalInutilizacao(QWidget* painel) {
  QLineEdit* fin = EditInutilizacao(painel, "eInuNfe_Fin");
  bool okIni = false, okFin = false;
  const int inicial = EditInutilizacao(painel, "eInuNfe_Ini")->text().trimmed().toInt(&okIni);
  const int final_ = fin->text().trimmed().toInt(&okFin);
  if (!okIni || !okFin || final_ >= inicial) return true;
  MensagemNumeroInutilizacao(fin, "Informe o nr. Final Maior que o nr. Inicial.");
  return false;
}

void AplicarAnoInutilizacao(QWidget* painel) {
  QLineEdit* ano = EditInutilizacao(painel, "eInuNfe_Ano");
  ano->setText(QString::number(AnoInutilizacao(ano->text())));
}

void MotivoMudouInutilizacao(QWidget* painel) {
  const bool valido = MotivoInutilizacaoValido(EditInutilizacao(painel, "eInuNfe_Mot")->text());
  painel->findChild<QPushButton*>(QStringLiteral("bInuNfe"))->setEnabled(valido);
  painel->findChild<QLabel*>(QStringLiteral("lInuNfe"))->setVisible(!valido);
}

QLineEdit* NovoEditInutilizacao(QFrame* painel, QFormLayout* linhas, const char* nome, const char* legenda,
                                const char* dica) {
  auto* e = new QLineEdit(painel);
  e->setObjectName(QLatin1String(nome));
  if (*dica) e->setToolTip(QString::fromUtf8(dica));
  linhas->addRow(QString::fromUtf8(legenda), e);
  return e;
}

QFrame* PainelInutilizacao(FormNotaFiscal& f) {
  if (auto* p = f.findChild<QFrame*>(QStringLiteral("pInutNfe"))) return p;
  auto* painel = new QFrame(&f);
  painel->setObjectName(QStringLiteral("pInutNfe"));
  painel->setVisible(false);
  auto* coluna = new QVBoxLayout(painel);
  auto* linhas = new QFormLayout;
  QLineEdit* ano = NovoEditInutilizacao(painel, linhas, "eInuNfe_Ano", "Ano:", "");
  NovoEditInutilizacao(painel, linhas, "eInuNfe_Ser", "Série:", "");
  QLineEdit* ini = NovoEditInutilizacao(painel, linhas, "eInuNfe_Ini", "Nota Inicial:", "Número da Nota Inicial.");
  QLineEdit* fin = NovoEditInutilizacao(painel, linhas, "eInuNfe_Fin", "Nota Final:", "Número da Nota Final.");
  QLineEdit* mot = NovoEditInutilizacao(painel, linhas, "eInuNfe_Mot", "Motivo:", "No mínimo 15 caracteres.");
  coluna->addLayout(linhas);
  auto* rotulo = new QLabel(QStringLiteral("O motivo deve conter no mínimo 15 caracteres"), painel);
  rotulo->setObjectName(QStringLiteral("lInuNfe"));
  coluna->addWidget(rotulo);
  auto* ok = new QPushButton(QStringLiteral("&OK"), painel);
  ok->setObjectName(QStringLiteral("bInuNfe"));
  ok->setEnabled(false);
  coluna->addWidget(ok);
  ano->installEventFilter(new AnoAoEntrarInutilizacao(ano));
  QObject::connect(ano, &QLineEdit::editingFinished, painel, [painel] { AplicarAnoInutilizacao(painel); });
  QObject::connect(ini, &QLineEdit::editingFinished, painel, [painel] { ConferirInicialInutilizacao(painel); });
  QObject::connect(fin, &QLineEdit::editingFinished, painel, [painel] { ConferirFinalInutilizacao(painel); });
  QObject::connect(mot, &QLineEdit::textChanged, painel, [painel] { MotivoMudouInutilizacao(painel); });
  QObject::connect(ok, &QPushButton::clicked, painel, [painel] {
    if (TForm* d = FormularioDe(painel->parentWidget())) FecharComResultado(*d, mrOk);
  });
  return painel;
}

// Sends the range and marks the company's own notes of it.
void EnviarInutilizacao(FormNotaFiscal& f, QWidget* painel) {
  const int ano = ConverterInteiro(EditInutilizacao(painel, "eInuNfe_Ano")->text().trimmed());
  const QString serie = EditInutilizacao(painel, "eInuNfe_Ser")->text().trimmed();
  const int inicial = ConverterInteiro(EditInutilizacao(painel, "eInuNfe_Ini")->text().trimmed());
  const int final_ = ConverterInteiro(EditInutilizacao(painel, "eInuNfe_Fin")->text().trimmed());
  const QString motivo = EditInutilizacao(painel, "eInuNfe_Mot")->text().trimmed();
  TVAZaNFe& componente = *f.VAZaNFe1;
  componente.NotasFiscais().Clear();
  if (!componente.WebServices().Inutiliza(Pg.NFeCnpj, motivo, ano, ConverterInteiro(gModNotFis),
                                         ConverterInteiro(serie), inicial, final_))
    throw tMeuErro(componente.WebServices().Inutilizacao().Msg);
  const QString arquivo = ResolverCaminho(QStringLiteral("\\Db\\xml\\") + f.vPasNot + u'\\' + f.vPasNot +
                                          f.eChaAceNfe->text().trimmed() + QStringLiteral("-inu.xml"));
  QString erro;
  const bool gravou = GravarArquivoEvento(arquivo, componente.WebServices().Inutilizacao().RetWS, erro);
  // Only the company's own notes carry these numbers at the authority:
  // received notes and other companies' keep theirs.  They are voided there
  // whatever becomes of the file.
  ExecutarMeu(QStringLiteral("update notfis set imp = 1, can = 1, sitnfe = 4 where cod between $1 and $2 and "
                             "mod = $3 and ser = $4 and proter = 'P' and coalesce(cgcemi, '') = $5"),
              {inicial, final_, gModNotFis, serie, f.CnpjEmpresa()});
  f.p->Refresh();
  if (gravou)
    ExibirMensagem(QStringLiteral("Numeração inutilizada"),
                   QStringLiteral("O Xml da inutilização foi salvo em ") + arquivo, 4, 1);
  else
    ExibirMensagem(QStringLiteral("Numeração inutilizada"),
                   QStringLiteral("Mas não foi possível gravar o Xml da inutilização em ") + arquivo +
                       QStringLiteral(": ") + erro,
                   1, 1);
}

}  // namespace

int AnoInutilizacao(const QString& texto) {
  bool ok = false;
  const int ano = texto.trimmed().toInt(&ok);
  const int valor = ok ? ano : 0;
  return valor < 2000 ? valor + 2000 : valor;
}

bool MotivoInutilizacaoValido(const QString& motivo) { return motivo.trimmed().size() > 14; }

void InutilizarNFe1Click(FormNotaFiscal& f) {
  QFrame* painel = PainelInutilizacao(f);
  const QString numero = f.p->FieldByName(QStringLiteral("Cod"))->AsString();
  EditInutilizacao(painel, "eInuNfe_Ser")->setText(gSerNotFis);
  EditInutilizacao(painel, "eInuNfe_Ano")->setText(Relogio::Hoje().toString(QStringLiteral("yyyy")));
  EditInutilizacao(painel, "eInuNfe_Ini")->setText(numero);
  EditInutilizacao(painel, "eInuNfe_Fin")->setText(numero);
  MotivoMudouInutilizacao(painel);
  if (ExibirPainelModal(painel, QStringLiteral("Initilizar NF-e"), QStringLiteral("fInutNfe")) != mrOk) return;
  try {
    AplicarAnoInutilizacao(painel);
    if (!ConferirInicialInutilizacao(painel) || !ConferirFinalInutilizacao(painel)) return;
    EnviarInutilizacao(f, painel);
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Não foi possível inutilizar!"), TextoDaFalha(e), 1, 1);
  }
}

void LigarInutilizacaoNota(FormNotaFiscal& f) {
  QObject::connect(f.InutilizarNFe1, &QAction::triggered, &f, [&f] { InutilizarNFe1Click(f); });
  FormNotaFiscal::InstalarOperacaoAssistente(5, [](FormNotaFiscal& nota) { InutilizarNFe1Click(nota); });
}

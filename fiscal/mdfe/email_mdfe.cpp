// "E-mail" / "Enviar Email MDF-e": the fiscal e-mail form in manifest mode
// with the current manifest's number.  The form is reached by class name
// (its library depends on this one), and the commands stay hidden where it
// is not registered.
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "fiscal/mdfe/cmandocfisele.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"

namespace {
const char* const kFormularioEmailMdf = "TformEnvEmailNFE";
}  // namespace

bool tCadManDocFisEle::EmailDisponivel() { return FormularioRegistrado(QLatin1String(kFormularioEmailMdf)); }

void tCadManDocFisEle::EnviarEmailClick() {
  if (!p->Active() || p->IsEmpty() || !EmailDisponivel()) return;
  if (Situacao() != 3 &&
      ExibirMensagemBotoes(QStringLiteral("Atenção!"),
                           QStringLiteral("Este Manifesto não está autorizado na Receita Estadual, sendo assim, não há "
                                          "nenhum xml a ser enviado por e-mail. Você só irá conseguir enviar por e-mail "
                                          "Manifestos autorizados. Deseja abrir a tela de envio de e-mail assim mesmo?"),
                           2, {1, 2}, {QStringLiteral("&Abrir"), QStringLiteral("&Não abrir")}) != 1)
    return;
  std::unique_ptr<TForm> email(CriarFormulario(QLatin1String(kFormularioEmailMdf)));
  if (!email) return;
  email->hide();
  if (auto* numero = email->findChild<QLineEdit*>(QStringLiteral("eNotFisNum")))
    numero->setText(p->FieldByName(QStringLiteral("Num"))->AsString());
  email->setProperty("vMDF", true);
  if (auto* mes = email->findChild<QLineEdit*>(QStringLiteral("eMesAno"))) mes->clear();
  email->ShowModal();
}

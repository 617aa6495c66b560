// The checks of "&Confirmar" in the sale contract form, in their order:
// the first that fails tells why, puts the focus on its field and stops.
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>

#include "foundation/datas/datas.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"
#include "realestate/common/imobiliaria.h"
#include "realestate/contracts/movnovcon.h"
#include "realestate/common/linhas_painel.h"
#include "realestate/contracts/movnovcon_valores.h"

namespace {

bool RecusarVerificacao(const QString& cabecalho, const QString& texto, QWidget* foco, int figura = 1) {
  ExibirMensagem(cabecalho, texto, figura, 1);
  if (foco) foco->setFocus();
  return false;
}

bool PreenchidoContrato(const QLineEdit* e) { return ConverterMoeda(e->text()) != Decimal(); }

// A row's missing pieces, each told in turn; the focus on the first.
struct PecaVerificada {
  QLineEdit* campo;
  bool presente;
  QString texto;
};

bool VerificarPecas(const QString& cabecalho, const std::vector<PecaVerificada>& pecas) {
  QLineEdit* primeiro = nullptr;
  for (const PecaVerificada& p : pecas) {
    if (p.presente) continue;
    ExibirMensagem(cabecalho, p.texto, 1, 1);
    if (!primeiro) primeiro = p.campo;
  }
  if (primeiro) primeiro->setFocus();
  return primeiro == nullptr;
}

}  // namespace

bool tMovNovCon::Verificar() {
  return VerificarMesBase() && VerificarPlanoContas() && VerificarPorcentagens() && VerificarRepetidos() &&
         VerificarNumeroContrato() && VerificarQuantidadesGrupos() && VerificarEntradas() && VerificarGrupos() &&
         VerificarRetroativo() && VerificarBaloes();
}

bool tMovNovCon::VerificarMesBase() {
  const QString texto = eMesBas->text().trimmed();
  int mes = 0;
  const bool digitado = !texto.isEmpty();
  bool valido = !digitado || (LerInteiro(texto, mes) && mes >= 1 && mes <= 12);
  if (valido && !digitado)
    for (QWidget* l : Parcelas->Linhas())
      if (ConverterMoeda(Parcelas->Campo(l, QStringLiteral("eQuaPre"))->text()) > Decimal()) valido = false;
  if (valido) return true;
  pcPar->setCurrentWidget(tsPar);
  return RecusarVerificacao(QStringLiteral("Mês base incorreto"),
                            QStringLiteral("Favor Informar o valor de 1 até 12 ou deixar o campo vazio (caso houver "
                                           "somente parcela de entrada)."),
                            eMesBas);
}

// A user who keeps the chart of accounts must give an account; a code the
// chart does not know is never taken.
bool tMovNovCon::VerificarPlanoContas() {
  const bool vazio = eCodPlaCon->text().trimmed().isEmpty();
  int chave = 0;
  const bool desconhecido = !vazio && !LerInteiro(ePlaConCod->text().trimmed(), chave);
  if (!desconhecido && !(vazio && VerificarAcesso(QStringLiteral("CadPlaCon"), false))) return true;
  return RecusarVerificacao(QStringLiteral("Não pode salvar"), QStringLiteral("Favor Informar o Plano de Contas."),
                            eCodPlaCon);
}

bool tMovNovCon::VerificarPorcentagens() {
  Decimal soma;
  for (QWidget* l : Clientes->Linhas()) {
    QLineEdit* parte = Clientes->Campo(l, QStringLiteral("ePorCli"));
    if (ConverterMoeda(parte->text()) < Decimal(1))
      return RecusarVerificacao(QStringLiteral("Cliente com porcentagem zerada"),
                                QStringLiteral("Para que o cliente participe do contrato deve ser informada alguma "
                                               "porcentagem a ele"),
                                parte, 4);
    soma += ConverterMoeda(parte->text());
  }
  if (soma == Decimal(100)) return true;
  return RecusarVerificacao(QStringLiteral("A Porcentagem de direito(s) do(s) cliente(s) não somou 100%"),
                            QStringLiteral("Necessário que seja um total de 100%"),
                            Clientes->Campo(0, QStringLiteral("ePorCli")));
}

bool tMovNovCon::VerificarRepetidos() {
  if (Clientes->Linhas().size() >= 2 &&
      !VerificarCodigosRepetidos(Clientes->Textos(QStringLiteral("eCodCli")), QStringLiteral("Cliente")))
    return false;
  return Corretores->Linhas().size() < 2 ||
         VerificarCodigosRepetidos(Corretores->Textos(QStringLiteral("eCodFor")), QStringLiteral("Corretor"));
}

// The typed number: the development code and six digits at least; a
// number already taken becomes the next free one; one that skips more than
// two numbers past the development's last is refused.
bool tMovNovCon::VerificarNumeroContrato() {
  if (pCon->isHidden()) return true;
  const QString loteamento = eCodLot->text().trimmed();
  const QString numero = eCodCon->text().trimmed();
  if (numero.mid(loteamento.size()).size() < 6)
    return RecusarVerificacao(QStringLiteral("Número de Contrato Incorreto"),
                              QStringLiteral("Favor Informar o codigo do loteamtno + o número do contrato com 6 "
                                             "digitos "),
                              eCodCon);
  const qint64 maior = qMax(MaiorContratoLoteamento(loteamento, false), PrimeiroContratoLoteamento(loteamento) - 1);
  const qint64 digitado = numero.toLongLong();
  if (ContratoExiste(digitado)) {
    eCodCon->setText(QString::number(maior + 1));
    return true;
  }
  if (digitado - maior <= 2) return true;
  return RecusarVerificacao(QStringLiteral("Verifique o número de contrato lançado ") + numero,
                            QStringLiteral("Pois o último contrato cadastrado para este loteameno é: ") +
                                QString::number(maior) +
                                QStringLiteral(". Verifique se o código foi digitado corretamente"),
                            eCodCon, 4);
}

bool tMovNovCon::VerificarQuantidadesGrupos() {
  for (QWidget* l : Parcelas->Linhas()) {
    QLineEdit* quantidade = Parcelas->Campo(l, QStringLiteral("eQuaPre"));
    if (quantidade->text().trimmed().isEmpty()) continue;
    int n = 0;
    if (!LerInteiro(quantidade->text().trimmed(), n) || n < 1) {
      pcPar->setCurrentWidget(tsPar);
      return RecusarVerificacao(QStringLiteral("Número de parcela incorreto"),
                                QStringLiteral("Para existir parcelamento o número de parcelas deve ser maior que zero"),
                                quantidade, 4);
    }
  }
  return true;
}

bool tMovNovCon::VerificarEntradas() {
  const auto campo = [this](QWidget* l, const char* nome) { return Entradas->Campo(l, QString::fromLatin1(nome)); };
  QWidget* primeira = Entradas->Linhas().first();
  if (!PreenchidoContrato(campo(primeira, "eValPreEnt")) && !PreenchidoContrato(campo(primeira, "eQuaPreEnt")) &&
      !ValidarData(campo(primeira, "eDatParEnt")->text()))
    return true;
  for (QWidget* l : Entradas->Linhas()) {
    const std::vector<PecaVerificada> pecas = {
        {campo(l, "eQuaPreEnt"), PreenchidoContrato(campo(l, "eQuaPreEnt")), QStringLiteral("Confirme o número de entradas lançadas ")},
        {campo(l, "eValPreEnt"), PreenchidoContrato(campo(l, "eValPreEnt")), QStringLiteral("Confirme o Valor lançado nas entradas ")},
        {campo(l, "eDatParEnt"), ValidarData(campo(l, "eDatParEnt")->text()),
         QStringLiteral("Confirme a data das entradas lançadas ")}};
    if (std::all_of(pecas.begin(), pecas.end(), [](const PecaVerificada& p) { return p.presente; })) continue;
    pcPar->setCurrentWidget(tsEnt);
    return VerificarPecas(QStringLiteral("Dados da(s) entrada(s) Incorretos"), pecas);
  }
  return true;
}

bool tMovNovCon::VerificarGrupos() {
  const auto campo = [this](QWidget* l, const char* nome) { return Parcelas->Campo(l, QString::fromLatin1(nome)); };
  QWidget* primeira = Parcelas->Linhas().first();
  if (!PreenchidoContrato(campo(primeira, "eValPre")) && !PreenchidoContrato(campo(primeira, "eQuaPre")) &&
      !ValidarData(campo(primeira, "eDatVen")->text()))
    return true;
  for (QWidget* l : Parcelas->Linhas()) {
    const std::vector<PecaVerificada> pecas = {
        {campo(l, "eValPre"), PreenchidoContrato(campo(l, "eValPre")), QStringLiteral("Confirme os valores das parcelas ")},
        {campo(l, "eQuaPre"), PreenchidoContrato(campo(l, "eQuaPre")), QStringLiteral("Confirme a quantidade de parcelas ")},
        {campo(l, "eFrePre"), PreenchidoContrato(campo(l, "eFrePre")),
         QStringLiteral("Confirme a frequencia do vencimento das parcelas ")},
        {campo(l, "eDatVen"), ValidarData(campo(l, "eDatVen")->text()), QStringLiteral("Confirme a data das parcelas ")}};
    if (std::all_of(pecas.begin(), pecas.end(), [](const PecaVerificada& p) { return p.presente; })) continue;
    pcPar->setCurrentWidget(tsPar);
    return VerificarPecas(QStringLiteral("Dados da(s) Parcelas(s) Incorretos"), pecas);
  }
  return true;
}

bool tMovNovCon::VerificarRetroativo() {
  const QDate hoje = Relogio::Hoje();
  const QDate entrada = DataDigitada(Entradas->Campo(0, QStringLiteral("eDatParEnt"))->text());
  const QDate inclusao = DataDigitada(eDatInc->text());
  const QDate grupo = DataDigitada(Parcelas->Campo(0, QStringLiteral("eDatVen"))->text());
  const QString cabecalho = QStringLiteral("Contrato com data retroativa");
  if (entrada.isValid() && inclusao.isValid() && entrada < inclusao && inclusao < hoje)
    return RecusarVerificacao(cabecalho,
                              QStringLiteral("A data da entrada está menor que a data de inclusão e menor que  data "
                                             "de hoje. Favor Alterar a Data de Inclusão do Contrato"),
                              nullptr);
  if (grupo.isValid() && entrada.isValid() && grupo < entrada && grupo < hoje)
    return RecusarVerificacao(cabecalho,
                              QStringLiteral("A data da parcela está menor que a data de entrada e menor que  data "
                                             "de hoje. Favor Alterar a Data de Inclusão do Contrato"),
                              nullptr);
  return true;
}

bool tMovNovCon::VerificarBaloes() {
  if (!pcPar->isTabVisible(pcPar->indexOf(tsBal))) return true;
  QLineEdit* valor1 = Baloes->Campo(0, QStringLiteral("eValPreBal"));
  QLineEdit* data1 = Baloes->Campo(0, QStringLiteral("eDatBal"));
  if (!PreenchidoContrato(valor1) && !ValidarData(data1->text())) return true;
  for (QWidget* l : Baloes->Linhas()) {
    const bool valor = PreenchidoContrato(Baloes->Campo(l, QStringLiteral("eValPreBal")));
    if (valor && ValidarData(Baloes->Campo(l, QStringLiteral("eDatBal"))->text())) continue;
    pcPar->setCurrentWidget(tsBal);
    return RecusarVerificacao(QStringLiteral("Dados de de Balão incorreto"),
                              valor ? QStringLiteral("Confirme as Datas lançados para Balões ")
                                    : QStringLiteral("Confirme os Valores lançados para Balões "),
                              valor ? data1 : valor1);
  }
  return true;
}

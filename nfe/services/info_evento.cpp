#include "nfe/services/info_evento.h"

#include "nfe/model/chave_acesso.h"

namespace {
struct DescricaoEventoNFe {
  TnfTpEvento tipo;
  const char* desc;    // descEvento
  const char* titulo;  // display title
};

using Ev = TnfTpEvento;
const DescricaoEventoNFe DescricoesEventos[] = {
    {Ev::teCCe, "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"},
    {Ev::teCancelamento, "Cancelamento", "CANCELAMENTO DE NF-e"},
    {Ev::teManifDestConfirmacao, "Confirmacao da Operacao", "CONFIRMAÇÃO DA OPERAÇÃO"},
    {Ev::teManifDestCiencia, "Ciencia da Operacao", "CIÊNCIA DA OPERAÇÃO"},
    {Ev::teManifDestDesconhecimento, "Desconhecimento da Operacao", "DESCONHECIMENTO DA OPERAÇÃO"},
    {Ev::teManifDestOperNaoRealizada, "Operacao nao Realizada", "OPERAÇÃO NÃO REALIZADA"},
    {Ev::teEncerramento, "Encerramento", "ENCERRAMENTO"},
    {Ev::teEPEC, "EPEC", "EPEC"},
    {Ev::teEPECNFe, "EPEC", "EPEC"},
    {Ev::teInclusaoCondutor, "Inclusao Condutor", "INCLUSAO CONDUTOR"},
    {Ev::teMultiModal, "Registro Multimodal", "REGISTRO MULTIMODAL"},
    {Ev::teRegistroPassagem, "Registro de Passagem", "REGISTRO DE PASSAGEM"},
    {Ev::teRegistroPassagemBRId, "Registro de Passagem BRId", "REGISTRO DE PASSAGEM BRId"},
    {Ev::teRegistroCTe, "CT-e Autorizado para NF-e", "CT-e Autorizado para NF-e"},
    {Ev::teRegistroPassagemNFeCancelado, "Registro de Passagem para NF-e Cancelado",
     "Registro de Passagem para NF-e Cancelado"},
    {Ev::teRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID", "Registro de Passagem para NF-e RFID"},
    {Ev::teCTeCancelado, "CT-e Cancelado", "CT-e Cancelado"},
    {Ev::teMDFeCancelado, "MDF-e Cancelado", "MDF-e Cancelado"},
    {Ev::teMDFeCancelado2, "MDF-e Cancelado", "MDF-e Cancelado"},
    {Ev::teVistoriaSuframa, "Vistoria SUFRAMA", "Vistoria SUFRAMA"},
    {Ev::tePedProrrog1, "Pedido de Prorrogacao", "Pedido de Prorrogacao"},
    {Ev::tePedProrrog2, "Pedido de Prorrogacao", "Pedido de Prorrogacao"},
    {Ev::teCanPedProrrog1, "Cancelamento de Pedido de Prorrogacao", "Cancelamento de Pedido de Prorrogacao"},
    {Ev::teCanPedProrrog2, "Cancelamento de Pedido de Prorrogacao", "Cancelamento de Pedido de Prorrogacao"},
    {Ev::teEventoFiscoPP1, "Evento Fisco", "Evento Fisco"},
    {Ev::teEventoFiscoPP2, "Evento Fisco", "Evento Fisco"},
    {Ev::teEventoFiscoCPP1, "Evento Fisco", "Evento Fisco"},
    {Ev::teEventoFiscoCPP2, "Evento Fisco", "Evento Fisco"},
    {Ev::teRegistroPassagemNFe, "Registro de Passagem NF-e", "REGISTRO DE PASSAGEM NF-e"},
    {Ev::teConfInternalizacao, "Confirmacao de Internalizacao da Mercadoria na SUFRAMA",
     "Confirmacao de Internalizacao da Mercadoria na SUFRAMA"},
    {Ev::teCTeAutorizado, "CT-e Autorizado", "CT-e Autorizado"},
    {Ev::teMDFeAutorizado, "MDF-e Autorizado", "MDF-e Autorizado"},
    {Ev::teMDFeAutorizado2, "MDF-e Autorizado", "MDF-e Autorizado"},
    {Ev::teCancSubst, "Cancelamento por substituicao", "Cancelamento por substituicao"},
};

const DescricaoEventoNFe* AcharDescricaoEvento(TnfTpEvento tipo) {
  for (const DescricaoEventoNFe& d : DescricoesEventos)
    if (d.tipo == tipo) return &d;
  return nullptr;
}
}  // namespace

QString CondicaoUsoCCePadrao() {
  return QStringLiteral(
      "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de "
      "1970 e pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o "
      "erro nao esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de "
      "calculo, aliquota, diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de "
      "dados cadastrais que implique mudanca do remetente ou do destinatario; III - a data de emissao ou de "
      "saida.");
}

void TDetEvento::SetxCondUso(const QString& valor) { FxCondUso = valor.isEmpty() ? CondicaoUsoCCePadrao() : valor; }

int TInfEvento::cOrgao() const { return FcOrgao != 0 ? FcOrgao : PegarUFChave(chNFe); }

QString TInfEvento::DescEvento() const {
  const DescricaoEventoNFe* d = AcharDescricaoEvento(tpEvento);
  return d ? QString::fromUtf8(d->desc) : QString();
}

QString TInfEvento::TipoEvento() const { return TpEventoToStr(tpEvento); }

QString TInfEvento::DescricaoTipoEvento(TnfTpEvento TipoEvento) {
  const DescricaoEventoNFe* d = AcharDescricaoEvento(TipoEvento);
  return d ? QString::fromUtf8(d->titulo) : QStringLiteral("Não Definido");
}

#include "nfe/services/inut_nfe.h"

#include "nfe/model/documentos_nfe.h"
#include "nfe/model/estados.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/services/mensagem_nfe.h"

namespace {
using Tipo = TnfTipoCampo;

const QString ConteudoInvalidoInut = QStringLiteral("Conteúdo inválido");
}  // namespace

QString TinutNFe::MontarID() const {
  return QStringLiteral("ID") + InteiroComZeros(cUF, 2) + InteiroComZeros(ano, 4).mid(2, 2) + ExtrairDigitos(CNPJ) +
         InteiroComZeros(modelo, 2) + InteiroComZeros(serie, 3) + InteiroComZeros(nNFIni, 9) +
         InteiroComZeros(nNFFin, 9);
}

bool TinutNFe::GerarXML() {
  ID = MontarID();
  IniciarGerador(Gerador);
  Gerador.wGrupo(QStringLiteral("inutNFe ") + NameSpaceNFe() + QStringLiteral(" versao=\"") + Versao + u'"');
  Gerador.wGrupo(QStringLiteral("infInut Id=\"") + ID + u'"');
  if (ID.size() < 43)
    Gerador.wAlerta(QStringLiteral("DP04"), QStringLiteral("ID"), {}, QStringLiteral("ID de inutilização inválido"));
  GerarCampos();
  Gerador.wGrupo(QStringLiteral("/infInut"));
  AnexarAssinatura(Gerador, signature);
  Gerador.wGrupo(QStringLiteral("/inutNFe"));
  return GeradorSemAlertas(Gerador);
}

void TinutNFe::GerarCampos() {
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("DP05"), QStringLiteral("tpAmb"), 1, 1, 1, TipoAmbienteToStr(tpAmb),
                 QStringLiteral("Identificação do Ambiente"));
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("DP06"), QStringLiteral("xServ"), 10, 10, 1,
                 QStringLiteral("INUTILIZAR"), QStringLiteral("Descrição do serviço"));
  const QString descUF = QStringLiteral("Código do UF (Unidade da Federação)");
  Gerador.wCampo(Tipo::tcInt, QStringLiteral("DP07"), QStringLiteral("cUF"), 2, 2, 1, cUF, descUF);
  if (!VerificarCodigoUF(cUF))
    Gerador.wAlerta(QStringLiteral("DP07"), QStringLiteral("cUF"), descUF, ConteudoInvalidoInut);
  if (ano > 2000) ano -= 2000;
  Gerador.wCampo(Tipo::tcInt, QStringLiteral("DP08"), QStringLiteral("ano"), 2, 2, 1, ano, QStringLiteral("Ano"));
  const QString cnpj = ExtrairDigitos(CNPJ);
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("DP09"), QStringLiteral("CNPJ"), 14, 14, 1, cnpj,
                 QStringLiteral("CNPJ(MF)"));
  if (!VerificarCNPJ(cnpj))
    Gerador.wAlerta(QStringLiteral("DP09"), QStringLiteral("CNPJ"), QStringLiteral("CNPJ(MF)"), ConteudoInvalidoInut);
  Gerador.wCampo(Tipo::tcInt, QStringLiteral("DP10"), QStringLiteral("mod"), 2, 2, 1, modelo, QStringLiteral("Modelo"));
  Gerador.wCampo(Tipo::tcInt, QStringLiteral("DP11"), QStringLiteral("serie"), 1, 3, 1, serie,
                 QStringLiteral("Série do Documento Fiscal"));
  Gerador.wCampo(Tipo::tcInt, QStringLiteral("DP12"), QStringLiteral("nNFIni"), 1, 9, 1, nNFIni,
                 QStringLiteral("Numero inicial"));
  Gerador.wCampo(Tipo::tcInt, QStringLiteral("DP13"), QStringLiteral("nNFFin"), 1, 9, 1, nNFFin,
                 QStringLiteral("Numero final"));
  if (nNFFin < nNFIni)
    Gerador.wAlerta(QStringLiteral("DP13"), QStringLiteral("nNFFin"), QStringLiteral("Numero final"),
                    QStringLiteral("O numero final não pode ser menor que o inicial"));
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("DP14"), QStringLiteral("xJust"), 15, 255, 1, xJust,
                 QStringLiteral("Justificativa"));
}

QString TinutNFe::ObterNomeArquivo() const { return DigitosNomeArquivo(ID) + QStringLiteral("-ped-inu.xml"); }

bool TinutNFe::LerXML(const QString& CaminhoArquivo) {
  TLeitor arquivo;
  arquivo.CarregarArquivo(CaminhoArquivo);
  return LerXMLFromString(arquivo.Arquivo);
}

bool TinutNFe::LerXMLFromString(const QString& AXML) {
  Leitor.Arquivo = AXML;
  LerSemExcecao([this] {
    LerPedido();
    LerAssinatura();
    return true;
  });
  TRetInutNFe lido;
  lido.Leitor.Arquivo = AXML;
  const bool resultado = lido.LerXml();
  if (ID.isEmpty()) {
    ID = lido.Id;
    tpAmb = lido.tpAmb;
  }
  RetInutNFe.Id = lido.Id;
  RetInutNFe.tpAmb = lido.tpAmb;
  RetInutNFe.verAplic = lido.verAplic;
  RetInutNFe.cStat = lido.cStat;
  RetInutNFe.xMotivo = lido.xMotivo;
  RetInutNFe.cUF = lido.cUF;
  RetInutNFe.xJust = lido.xJust;
  RetInutNFe.ano = lido.ano;
  RetInutNFe.CNPJ = lido.CNPJ;
  RetInutNFe.Modelo = lido.Modelo;
  RetInutNFe.Serie = lido.Serie;
  RetInutNFe.nNFIni = lido.nNFIni;
  RetInutNFe.nNFFin = lido.nNFFin;
  RetInutNFe.dhRecbto = lido.dhRecbto;
  RetInutNFe.nProt = lido.nProt;
  return resultado;
}

void TinutNFe::LerPedido() {
  TLeitor& l = Leitor;
  if (!l.rExtrai(1, QStringLiteral("infInut")).isEmpty()) {
    ID = l.rAtributo(QStringLiteral("Id"));
    tpAmb = LerAmbienteCampo(l);
    cUF = LerInteiroCampo(l, QStringLiteral("cUF"));
    ano = LerInteiroCampo(l, QStringLiteral("ano"));
    CNPJ = LerTextoCampo(l, QStringLiteral("CNPJ"));
    modelo = LerInteiroCampo(l, QStringLiteral("mod"));
    serie = LerInteiroCampo(l, QStringLiteral("serie"));
    nNFIni = LerInteiroCampo(l, QStringLiteral("nNFIni"));
    nNFFin = LerInteiroCampo(l, QStringLiteral("nNFFin"));
    xJust = LerTextoCampo(l, QStringLiteral("xJust"));
  }
  if (!l.rExtrai(1, QStringLiteral("inutNFe")).isEmpty()) Versao = l.rAtributo(QStringLiteral("versao"));
}

void TinutNFe::LerAssinatura() {
  TLeitor& l = Leitor;
  if (!l.rExtrai(1, QStringLiteral("Signature")).isEmpty()) LerAssinaturaGrupo(l, signature);
}

bool TRetInutNFe::LerXml() {
  return LerSemExcecao([this] { return Ler(); });
}

bool TRetInutNFe::Ler() {
  TLeitor& l = Leitor;
  if (!l.rExtrai(1, QStringLiteral("inutNFe")).isEmpty() && !l.rExtrai(2, QStringLiteral("infInut")).isEmpty())
    Id = l.rAtributo(QStringLiteral("Id"));
  if (l.rExtrai(1, QStringLiteral("retInutNFe")).isEmpty() && l.rExtrai(1, QStringLiteral("infInut")).isEmpty())
    return false;
  versao = l.rAtributo(QStringLiteral("versao"));
  tpAmb = LerAmbienteCampo(l);
  verAplic = LerTextoCampo(l, QStringLiteral("verAplic"));
  cStat = LerInteiroCampo(l, QStringLiteral("cStat"));
  xMotivo = LerTextoCampo(l, QStringLiteral("xMotivo"));
  cUF = LerInteiroCampo(l, QStringLiteral("cUF"));
  ano = LerInteiroCampo(l, QStringLiteral("ano"));
  CNPJ = LerTextoCampo(l, QStringLiteral("CNPJ"));
  Modelo = LerInteiroCampo(l, QStringLiteral("mod"));
  Serie = LerInteiroCampo(l, QStringLiteral("serie"));
  nNFIni = LerInteiroCampo(l, QStringLiteral("nNFIni"));
  nNFFin = LerInteiroCampo(l, QStringLiteral("nNFFin"));
  dhRecbto = LerDataHoraCampo(l, QStringLiteral("dhRecbto"));
  nProt = LerTextoCampo(l, QStringLiteral("nProt"));
  if (!l.rExtrai(1, QStringLiteral("infInut")).isEmpty()) xJust = LerTextoCampo(l, QStringLiteral("xJust"));
  return true;
}

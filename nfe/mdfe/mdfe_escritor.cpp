#include "nfe/mdfe/mdfe_escritor.h"

#include <QRegularExpression>

#include "nfe/mdfe/mdfe_documento.h"
#include "nfe/model/chave_acesso.h"
#include "nfe/model/datas_xml.h"
#include "nfe/model/estados.h"
#include "nfe/model/fuso_horario.h"

namespace {

using Tipo = TnfTipoCampo;

const QString kNamespaceMdfe = QStringLiteral("http://www.portalfiscal.inf.br/mdfe");
const QString kVersaoMdfe = QStringLiteral("3.00");

QString DataHoraComFusoMdfe(const QDateTime& data, int cUF) {
  return FormatarDataHoraXml(data) + RetornaFusoHorarioUF(CodigoIBGEParaUF(cUF), data);
}

void LacresMdfe(TGerador& g, const QString& grupo, const std::vector<QString>& lacres) {
  for (const QString& lacre : lacres) {
    g.wGrupo(grupo);
    g.wCampo(Tipo::tcStr, {}, QStringLiteral("nLacre"), 1, 20, 1, lacre, QStringLiteral("Número do lacre"));
    g.wGrupo(u'/' + grupo);
  }
}

}  // namespace

QString QrCodeMdfe(const QString& chave, int tpAmb) {
  return QStringLiteral("https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=") + chave + QStringLiteral("&tpAmb=") +
         QString::number(tpAmb);
}

bool IdMdfeValido(const QString& id) {
  static const QRegularExpression kFormato(QStringLiteral("^MDFe[0-9]{44}$"));
  int digito = -1;
  return kFormato.match(id).hasMatch() && CalcularDigitoChaveAcesso(id.mid(4, 43), digito) &&
         digito == id.right(1).toInt();
}

bool TMDFeW::GerarXml() {
  Gerador.ArquivoFormatoXML.clear();
  Gerador.ListaDeAlertas.clear();
  if (!IdMdfeValido(MDFe.Id))
    Gerador.wAlerta(QStringLiteral("#1"), QStringLiteral("Id"), QStringLiteral("Chave de acesso"),
                    QStringLiteral("Chave de acesso inválida: ") + MDFe.Id);
  Gerador.wGrupo(QStringLiteral("MDFe xmlns=\"%1\"").arg(kNamespaceMdfe));
  Gerador.wGrupo(QStringLiteral("infMDFe versao=\"%1\" Id=\"%2\"").arg(kVersaoMdfe, MDFe.Id));
  GerarIde();
  GerarEmit();
  GerarRodo();
  GerarInfDoc();
  GerarTot();
  GerarInfAdic();
  Gerador.wGrupo(QStringLiteral("/infMDFe"));
  GerarInfMDFeSupl();
  Gerador.wGrupo(QStringLiteral("/MDFe"));
  return Gerador.ListaDeAlertas.isEmpty();
}

void TMDFeW::GerarIde() {
  const TMDFeIde& ide = MDFe.ide;
  TGerador& g = Gerador;
  const QString chave = MDFe.Id.mid(4);
  g.wGrupo(QStringLiteral("ide"));
  g.wCampo(Tipo::tcInt, {}, QStringLiteral("cUF"), 2, 2, 1, qint64(ide.cUF), QStringLiteral("Código da UF"));
  g.wCampo(Tipo::tcInt, {}, QStringLiteral("tpAmb"), 1, 1, 1, qint64(ide.tpAmb), QStringLiteral("Ambiente"));
  g.wCampo(Tipo::tcInt, {}, QStringLiteral("tpEmit"), 1, 1, 1, qint64(ide.tpEmit), QStringLiteral("Tipo do emitente"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("mod"), 2, 2, 1, QStringLiteral("58"), QStringLiteral("Modelo"));
  g.wCampo(Tipo::tcInt, {}, QStringLiteral("serie"), 1, 3, 1, qint64(ide.serie), QStringLiteral("Série"));
  g.wCampo(Tipo::tcInt, {}, QStringLiteral("nMDF"), 1, 9, 1, qint64(ide.nMDF), QStringLiteral("Número"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("cMDF"), 8, 8, 1, QString::number(ide.cMDF).rightJustified(8, u'0'),
           QStringLiteral("Código numérico"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("cDV"), 1, 1, 1, chave.right(1), QStringLiteral("Dígito da chave"));
  g.wCampo(Tipo::tcInt, {}, QStringLiteral("modal"), 1, 1, 1, qint64(ide.modal), QStringLiteral("Modal"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("dhEmi"), 25, 25, 1, DataHoraComFusoMdfe(ide.dhEmi, ide.cUF),
           QStringLiteral("Data e hora de emissão"));
  g.wCampo(Tipo::tcInt, {}, QStringLiteral("tpEmis"), 1, 1, 1, qint64(ide.tpEmis), QStringLiteral("Forma de emissão"));
  g.wCampo(Tipo::tcInt, {}, QStringLiteral("procEmi"), 1, 1, 1, qint64(ide.procEmi), QStringLiteral("Processo"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("verProc"), 1, 20, 1, ide.verProc, QStringLiteral("Versão do processo"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("UFIni"), 2, 2, 1, ide.UFIni, QStringLiteral("UF de início"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("UFFim"), 2, 2, 1, ide.UFFim, QStringLiteral("UF de fim"));
  for (const TMDFeMunCarrega& m : ide.infMunCarrega) {
    g.wGrupo(QStringLiteral("infMunCarrega"));
    g.wCampo(Tipo::tcInt, {}, QStringLiteral("cMunCarrega"), 7, 7, 1, qint64(m.cMunCarrega),
             QStringLiteral("Município de carregamento"));
    g.wCampo(Tipo::tcStr, {}, QStringLiteral("xMunCarrega"), 2, 60, 1, m.xMunCarrega,
             QStringLiteral("Nome do município de carregamento"));
    g.wGrupo(QStringLiteral("/infMunCarrega"));
  }
  for (const QString& uf : ide.infPercurso) {
    g.wGrupo(QStringLiteral("infPercurso"));
    g.wCampo(Tipo::tcStr, {}, QStringLiteral("UFPer"), 2, 2, 1, uf, QStringLiteral("UF do percurso"));
    g.wGrupo(QStringLiteral("/infPercurso"));
  }
  g.wGrupo(QStringLiteral("/ide"));
}

void TMDFeW::GerarEmit() {
  const TMDFeEmit& e = MDFe.Emit;
  TGerador& g = Gerador;
  g.wGrupo(QStringLiteral("emit"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("CNPJ"), 14, 14, 1, e.CNPJ, QStringLiteral("CNPJ do emitente"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("IE"), 2, 14, 1, e.IE, QStringLiteral("Inscrição estadual"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("xNome"), 2, 60, 1, e.xNome, QStringLiteral("Razão social"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("xFant"), 1, 60, 0, e.xFant, QStringLiteral("Nome fantasia"));
  const TMDFeEnderEmit& d = e.enderEmit;
  g.wGrupo(QStringLiteral("enderEmit"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("xLgr"), 2, 60, 1, d.xLgr, QStringLiteral("Logradouro"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("nro"), 1, 60, 1, d.nro, QStringLiteral("Número"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("xCpl"), 1, 60, 0, d.xCpl, QStringLiteral("Complemento"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("xBairro"), 2, 60, 1, d.xBairro, QStringLiteral("Bairro"));
  g.wCampo(Tipo::tcInt, {}, QStringLiteral("cMun"), 7, 7, 1, qint64(d.cMun), QStringLiteral("Código do município"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("xMun"), 2, 60, 1, d.xMun, QStringLiteral("Nome do município"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("CEP"), 8, 8, 0, d.CEP == 0 ? QString() : QString::number(d.CEP).rightJustified(8, u'0'),
           QStringLiteral("CEP"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("UF"), 2, 2, 1, d.UF, QStringLiteral("UF"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("fone"), 7, 12, 0, d.fone, QStringLiteral("Telefone"));
  g.wGrupo(QStringLiteral("/enderEmit"));
  g.wGrupo(QStringLiteral("/emit"));
}

// The layout keeps the carrier's registration, the freight operation's code
// and the toll vouchers under infANTT, ahead of the tractor vehicle.
void TMDFeW::GerarRodo() {
  const TMDFeRodo& r = MDFe.rodo;
  TGerador& g = Gerador;
  g.wGrupo(QStringLiteral("infModal versaoModal=\"%1\"").arg(kVersaoMdfe));
  g.wGrupo(QStringLiteral("rodo"));
  const bool antt = !r.RNTRC.isEmpty() || !r.CIOT.isEmpty() || !r.valePed.empty();
  if (antt) g.wGrupo(QStringLiteral("infANTT"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("RNTRC"), 8, 8, 0, r.RNTRC, QStringLiteral("RNTRC"));
  if (!r.CIOT.isEmpty()) {
    g.wGrupo(QStringLiteral("infCIOT"));
    g.wCampo(Tipo::tcStr, {}, QStringLiteral("CIOT"), 12, 12, 1, r.CIOT, QStringLiteral("CIOT"));
    g.wCampoCNPJCPF({}, {}, MDFe.Emit.CNPJ, true, false);
    g.wGrupo(QStringLiteral("/infCIOT"));
  }
  if (!r.valePed.empty()) {
    g.wGrupo(QStringLiteral("valePed"));
    for (const TMDFeDispValePed& d : r.valePed) {
      g.wGrupo(QStringLiteral("disp"));
      g.wCampo(Tipo::tcStr, {}, QStringLiteral("CNPJForn"), 14, 14, 1, d.CNPJForn, QStringLiteral("Fornecedor"));
      g.wCampo(Tipo::tcStr, {}, QStringLiteral("CNPJPg"), 14, 14, 0, d.CNPJPg, QStringLiteral("Responsável"));
      g.wCampo(Tipo::tcStr, {}, QStringLiteral("nCompra"), 1, 20, 1, d.nCompra, QStringLiteral("Comprovante"));
      g.wCampo(Tipo::tcDe2, {}, QStringLiteral("vValePed"), 1, 15, 1, d.vValePed, QStringLiteral("Valor do vale"));
      g.wGrupo(QStringLiteral("/disp"));
    }
    g.wGrupo(QStringLiteral("/valePed"));
  }
  if (antt) g.wGrupo(QStringLiteral("/infANTT"));
  const TMDFeVeicTracao& v = r.veicTracao;
  g.wGrupo(QStringLiteral("veicTracao"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("cInt"), 1, 10, 0, v.cInt, QStringLiteral("Código interno"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("placa"), 7, 7, 1, v.placa, QStringLiteral("Placa"));
  g.wCampo(Tipo::tcInt, {}, QStringLiteral("tara"), 1, 6, 1, v.tara, QStringLiteral("Tara"));
  g.wCampo(Tipo::tcInt, {}, QStringLiteral("capKG"), 1, 6, 0, v.capKG, QStringLiteral("Capacidade em kg"));
  g.wCampo(Tipo::tcInt, {}, QStringLiteral("capM3"), 1, 3, 0, v.capM3, QStringLiteral("Capacidade em m3"));
  for (const TMDFeCondutor& c : v.condutor) {
    g.wGrupo(QStringLiteral("condutor"));
    g.wCampo(Tipo::tcStr, {}, QStringLiteral("xNome"), 2, 60, 1, c.xNome, QStringLiteral("Nome do condutor"));
    g.wCampo(Tipo::tcStr, {}, QStringLiteral("CPF"), 11, 11, 1, c.CPF, QStringLiteral("CPF do condutor"));
    g.wGrupo(QStringLiteral("/condutor"));
  }
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("tpRod"), 2, 2, 1, v.tpRod, QStringLiteral("Tipo de rodado"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("tpCar"), 2, 2, 1, v.tpCar, QStringLiteral("Tipo de carroceria"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("UF"), 2, 2, 0, v.UF, QStringLiteral("UF do veículo"));
  g.wGrupo(QStringLiteral("/veicTracao"));
  g.wGrupo(QStringLiteral("/rodo"));
  g.wGrupo(QStringLiteral("/infModal"));
}

void TMDFeW::GerarInfDoc() {
  TGerador& g = Gerador;
  g.wGrupo(QStringLiteral("infDoc"));
  for (const TMDFeMunDescarga& m : MDFe.infDoc) {
    g.wGrupo(QStringLiteral("infMunDescarga"));
    g.wCampo(Tipo::tcInt, {}, QStringLiteral("cMunDescarga"), 7, 7, 1, qint64(m.cMunDescarga),
             QStringLiteral("Município de descarregamento"));
    g.wCampo(Tipo::tcStr, {}, QStringLiteral("xMunDescarga"), 2, 60, 1, m.xMunDescarga,
             QStringLiteral("Nome do município de descarregamento"));
    for (const TMDFeInfNFe& n : m.infNFe) {
      g.wGrupo(QStringLiteral("infNFe"));
      g.wCampo(Tipo::tcStr, {}, QStringLiteral("chNFe"), 44, 44, 1, n.chNFe, QStringLiteral("Chave da NF-e"));
      for (const TMDFeUnidTransp& u : n.infUnidTransp) GerarUnidTransp(u);
      g.wGrupo(QStringLiteral("/infNFe"));
    }
    g.wGrupo(QStringLiteral("/infMunDescarga"));
  }
  g.wGrupo(QStringLiteral("/infDoc"));
}

void TMDFeW::GerarUnidTransp(const TMDFeUnidTransp& u) {
  TGerador& g = Gerador;
  g.wGrupo(QStringLiteral("infUnidTransp"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("tpUnidTransp"), 1, 1, 1, u.tpUnidTransp,
           QStringLiteral("Tipo da unidade de transporte"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("idUnidTransp"), 1, 20, 1, u.idUnidTransp,
           QStringLiteral("Identificação da unidade de transporte"));
  LacresMdfe(g, QStringLiteral("lacUnidTransp"), u.lacUnidTransp);
  for (const TMDFeUnidCarga& c : u.infUnidCarga) {
    g.wGrupo(QStringLiteral("infUnidCarga"));
    g.wCampo(Tipo::tcStr, {}, QStringLiteral("tpUnidCarga"), 1, 1, 1, c.tpUnidCarga,
             QStringLiteral("Tipo da unidade de carga"));
    g.wCampo(Tipo::tcStr, {}, QStringLiteral("idUnidCarga"), 1, 20, 1, c.idUnidCarga,
             QStringLiteral("Identificação da unidade de carga"));
    LacresMdfe(g, QStringLiteral("lacUnidCarga"), c.lacUnidCarga);
    g.wCampo(Tipo::tcDe2, {}, QStringLiteral("qtdRat"), 1, 5, 0, c.qtdRat, QStringLiteral("Quantidade rateada"));
    g.wGrupo(QStringLiteral("/infUnidCarga"));
  }
  g.wGrupo(QStringLiteral("/infUnidTransp"));
}

void TMDFeW::GerarTot() {
  const TMDFeTot& t = MDFe.tot;
  TGerador& g = Gerador;
  g.wGrupo(QStringLiteral("tot"));
  g.wCampo(Tipo::tcInt, {}, QStringLiteral("qNFe"), 1, 4, 0, qint64(t.qNFe), QStringLiteral("Quantidade de NF-e"));
  g.wCampo(Tipo::tcDe2, {}, QStringLiteral("vCarga"), 1, 15, 1, t.vCarga, QStringLiteral("Valor da carga"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("cUnid"), 2, 2, 1, t.cUnid, QStringLiteral("Unidade de medida"));
  g.wCampo(Tipo::tcDe4, {}, QStringLiteral("qCarga"), 1, 15, 1, t.qCarga, QStringLiteral("Peso bruto"));
  g.wGrupo(QStringLiteral("/tot"));
}

void TMDFeW::GerarInfAdic() {
  if (MDFe.infAdFisco.isEmpty() && MDFe.infCpl.isEmpty()) return;
  TGerador& g = Gerador;
  g.wGrupo(QStringLiteral("infAdic"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("infAdFisco"), 1, 2000, 0, MDFe.infAdFisco,
           QStringLiteral("Informações ao fisco"));
  g.wCampo(Tipo::tcStr, {}, QStringLiteral("infCpl"), 1, 5000, 0, MDFe.infCpl,
           QStringLiteral("Informações complementares"));
  g.wGrupo(QStringLiteral("/infAdic"));
}

void TMDFeW::GerarInfMDFeSupl() {
  Gerador.wGrupo(QStringLiteral("infMDFeSupl"));
  Gerador.wCampo(Tipo::tcStr, {}, QStringLiteral("qrCodMDFe"), 50, 1000, 1, QrCodeMdfe(MDFe.Id.mid(4), MDFe.ide.tpAmb),
                 QStringLiteral("QR Code"));
  Gerador.wGrupo(QStringLiteral("/infMDFeSupl"));
}

// The customer register: set-up, the defaults of a new customer and the
// commands of its menu.  The checks are in cadcligen_conferir.cpp, what
// follows a post in cadcligen_gravado.cpp.
#include "masterdata/parties/cadcligen.h"
#include "masterdata/parties/cidade_por_nome.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <memory>

#include "business/colunas_grade.h"
#include "business/sql_meu.h"
#include "foundation/relogio.h"
#include "foundation/db/dataset.h"
#include "foundation/dialogos.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/campos_dinamicos.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/registro_ativo.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbradiogroup.h"
#include "foundation/ui/menu.h"
#include "masterdata/parties/endereco_cliente.h"
#include "masterdata/parties/ficha_cadastro.h"
#include "masterdata/parties/movrecado.h"
#include "masterdata/parties/regras_parceiros.h"
#include "foundation/geral/programas_externos.h"
#include "masterdata/parties/troca_dados_cliente.h"
#include "ui_cadcligen.h"

namespace {
bool DireitoSilenciosoCliente(const char* chave) { return VerificarAcesso(QString::fromLatin1(chave), false); }

// The code of the user's seller, when it reads as one.
QString CodigoVendedorDoUsuario() {
  bool ok = false;
  const int cod = Pg.gCodVendedor.trimmed().toInt(&ok);
  return ok ? QString::number(cod) : QString();
}
}  // namespace

tcadCliGen::tcadCliGen(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("cliente"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tcadCliGen ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  eCod = ui.eCod; eRaz = ui.eRaz; eFan = ui.eFan; eCgc = ui.eCgc; eIns = ui.eIns; eLog = ui.eLog;
  eNum = ui.eNum; eComLog = ui.eComLog; eBai = ui.eBai; eCodCid = ui.eCodCid; eCep = ui.eCep;
  eFon = ui.eFon; eFax = ui.eFax; eDatCad = ui.eDatCad; eCodGui = ui.eCodGui; eNumFicGui = ui.eNumFicGui;
  eCid = ui.eCid; eUf = ui.eUf; eGui = ui.eGui; rgPes = ui.rgPes; DBGrid1 = ui.DBGrid1;
  Filtrar1 = ui.Filtrar1; TirarFiltros1 = ui.TirarFiltros1; miFilCodCon = ui.miFilCodCon;
  miFilCodReg = ui.miFilCodReg; Recados1 = ui.Recados1; Emaildeclientes1 = ui.Emaildeclientes1;
  Fechar1 = ui.Fechar1;
  CreditodeCliente1 = ui.CreditodeCliente1;
  Ficha1 = ui.Ficha1; ImprimirFicha1 = ui.ImprimirFicha1; ConfigurarFicha1 = ui.ConfigurarFicha1;
  Foto1 = ui.Foto1; ConsultaCredito1 = ui.ConsultaCredito1; AtualizarrelacaoCadastroxFoto1 = ui.AtualizarrelacaoCadastroxFoto1;
  pFot = ui.pFot; iFot = ui.iFot; bInserirFoto = ui.bInserirFoto; bExcluirFoto = ui.bExcluirFoto; bCameraFoto = ui.bCameraFoto;
  rgPes->SetItems({QStringLiteral("Física"), QStringLiteral("Jurídica")});
  rgPes->Values = {QStringLiteral("0"), QStringLiteral("1")};
  rgPes->SetColumns(2);   // side by side, beside the names
  eCamFil = new QLineEdit(this);
  eCamFil->setObjectName(QStringLiteral("eCamFil"));
  eCamFil->hide();
  eValFil = new QLineEdit(this);
  eValFil->setObjectName(QStringLiteral("eValFil"));
  eValFil->hide();
  nav->ChavePropria = QStringLiteral("cadcli");

  p->AfterEdit = [this](TDataSet&) { GuardarValores(); };
  p->AfterInsert = [this](TDataSet&) { AposInserir(); };
  p->BeforePost = [this](TDataSet& ds) { AntesDeGravar(ds); };
  p->AfterPost = [this](TDataSet&) { AposGravar(); };
  p->AfterScroll = [this](TDataSet&) { MostrarDescricoes(); };
  connect(eCep, &TDBEdit::editingFinished, this, [this] { AoSairDoCep(); });
  connect(eRaz, &TDBEdit::editingFinished, this, [this] { AoSairDoNome(); });
  AoClicar(TirarFiltros1, [this] { TirarFiltrosClick(); });
  AoClicar(miFilCodCon, [this] { FiltrarClick(miFilCodCon); });
  AoClicar(miFilCodReg, [this] { FiltrarClick(miFilCodReg); });
  AoClicar(Emaildeclientes1, [this] { EmailClientesClick(); });
  AoClicar(Recados1, [this] { RecadosClick(); });
  AoClicar(Fechar1, [this] { Close(); });
  AoClicar(Foto1, [this] { Foto1Click(); });
  AoClicar(ImprimirFicha1, [this] { ImprimirFicha1Click(); });
  AoClicar(ConfigurarFicha1, [this] { ConfigurarFicha1Click(); });
  AoClicar(Ficha1, [this] { ImprimirFichaCadastro(QStringLiteral("\\ini\\FicCli.ini"), *p); });
  AoClicar(CreditodeCliente1, [this] { CreditodeCliente1Click(); });
  AoClicar(AtualizarrelacaoCadastroxFoto1, [this] { AtualizarRelacaoFotoClick(); });
  AoClicar(ConsultaCredito1, [this] { ConsultaCreditoClick(); });
  connect(bInserirFoto, &QPushButton::clicked, this, [this] { bInserirFotoClick(); });
  connect(bExcluirFoto, &QPushButton::clicked, this, [this] { bExcluirFotoClick(); });
  connect(bCameraFoto, &QPushButton::clicked, this, [this] { bCameraFotoClick(); });

  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad);
  MontarTela();
  PrepararFormulario(*this);
  LigarCampos();
  p->AfterOpen = [this](TDataSet&) { LigarCampos(); };
  PrepararDados();
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  OrdenarTabulacaoPastas(*this, Pastas);   // by position, as the panels are read
  LigarColunasLista();
  connect(dsp, &TDataSource::estadoMudou, this, [this] { MostrarGuia(); });
  OnClose = [this](TForm&, TCloseAction& acao) { FecharCadastro(acao); };
  // The log's reason, when the post changes anything, is asked before the
  // transaction opens.
  GravarEmTransacao(*p, {[this](TDataSet&) -> std::optional<std::pair<QString, QString>> {
                           if (NotaAlteracoes().isEmpty()) return std::nullopt;
                           return std::pair{QStringLiteral("CadCli"), QStringLiteral("Alteração")};
                         },
                         {}});
  MostrarDescricoes();
  LigarCidadePorNome(*eCid, *eCodCid, *p);
  MostrarGuia();
  ConsultaCredito1->setVisible(!CaminhoProgramaOpcional(QStringLiteral("ConsultaCredito")).isEmpty());
}

// The installation's sheets, its dictionary fields and detail grids, on
// the open table (its columns are the fields); the saved layout places
// every control, the guide's code among them.
void tcadCliGen::MontarTela() {
  Pastas = MontarPastasParceiro(*this, *dsp, *pDad, Exibir1);
  CriarGradesDetalhe(*this, *dsp, *Pastas.sbDad2, Pastas.pm);
  // The guide's number while browsing, its code while editing.
  if (!p->FindField(QStringLiteral("NumGui"))) p->AdicionarCampoCalculado(QStringLiteral("NumGui"), TFieldType::ftString, 20)->Visible = false;
  auto calcular = p->OnCalcFields;
  p->OnCalcFields = [this, calcular](TDataSet& ds) {
    if (calcular) calcular(ds);
    TField* numero = ds.FindField(QStringLiteral("NumGui"));
    const TField* guia = ds.FindField(QStringLiteral("CodGui"));
    if (!numero) return;
    QString texto;
    if (guia && !guia->IsNull()) {
      const ResultadoPg r = ExecutarMeu(QStringLiteral("select trim(numgui) from guia where cod = $1"), {guia->AsInteger()});
      if (r.Linhas() > 0) texto = TextoEm(r, 0, 0);
    }
    numero->SetAsString(texto);
  };
}

void tcadCliGen::MostrarGuia() {
  const bool editando = p->Editando();
  const QString campo = editando ? QStringLiteral("CodGui") : QStringLiteral("NumGui");
  if (eCodGui->DataField() != campo) eCodGui->SetDataField(campo);
  eCodGui->SetReadOnly(!editando);
}

// The list has columns only while it is shown (and loses their order when
// it is reloaded): the saved layout is applied whenever it gets them, and
// what the user moved is kept before they go.
void tcadCliGen::LigarColunasLista() {
  QAbstractItemModel* modelo = DBGrid1->model();
  connect(modelo, &QAbstractItemModel::modelAboutToBeReset, this, [this] { GuardarColunasMovidas(); });
  connect(modelo, &QAbstractItemModel::modelReset, this, [this] { RestaurarColunas(); });
  connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionMoved, this, [this] {
    if (!lendoColunas_) MoveuColuna = true;
  });
  RestaurarColunas();
}

void tcadCliGen::RestaurarColunas() {
  lendoColunas_ = true;
  LerColunasGrade(this, DBGrid1);
  lendoColunas_ = false;
}

void tcadCliGen::GuardarColunasMovidas() {
  if (!MoveuColuna || DBGrid1->model()->columnCount() < 2) return;
  GravarColunasGrade(this, DBGrid1);
  MoveuColuna = false;
}

// The generic close (pending changes posted, the form's state kept), then
// the list's columns when the user moved one.
void tcadCliGen::FecharCadastro(TCloseAction& acao) {
  SalvarEstadoFormulario(*this, acao);
  GuardarColunasMovidas();
}

// Steps that need the table's fields: the code's kind, the seller's
// filter, the guide.
void tcadCliGen::PrepararDados() {
  const QString tipoCod = TIni(QStringLiteral("\\ini\\tabelas.ini"))
                              .ReadString(QStringLiteral("cliente.campos"), QStringLiteral("cod"), QStringLiteral("autoinc"));
  const bool codDigitado = tipoCod.contains(QLatin1String("integer"), Qt::CaseInsensitive);
  eCod->setReadOnly(!codDigitado);
  if (codDigitado) nav->SetFirstField(QStringLiteral("cod"));
  else if (eCgc->y() < 20) nav->SetFirstField(QStringLiteral("cgc"));
  filtroBase_ = kFiltroAtivos;
  if (p->FindField(QStringLiteral("CodVen"))) FiltrarPorVendedor();
  const bool veGuia = DireitoSilenciosoCliente("CadPedSai.VisGui");
  for (QWidget* w : {static_cast<QWidget*>(eCodGui), static_cast<QWidget*>(eGui), static_cast<QWidget*>(eNumFicGui)})
    w->setVisible(veGuia);
  for (const char* n : {"lCodGui", "lNumFicGui"})
    if (auto* l = findChild<QWidget*>(QString::fromLatin1(n))) l->setVisible(veGuia);
}

// What hangs on fields (made anew at each opening): the checks, the
// formats, and the fields the user's rights keep read-only.
void tcadCliGen::LigarCampos() {
  p->FieldByName(QStringLiteral("cod"))->DisplayFormat = QStringLiteral("000");
  if (TField* cep = p->FindField(QStringLiteral("Cep"))) cep->EditMask = QLatin1String(kMascaraCep);
  if (TField* codVen = p->FindField(QStringLiteral("CodVen")))
    codVen->ReadOnly = !DireitoSilenciosoCliente("CadPedSai.AltVenPad");
  if (TField* blo = p->FindField(QStringLiteral("Blo"))) blo->ReadOnly = !DireitoSilenciosoCliente("CadPedSai.VenCliBlo");
  if (TField* lim = p->FindField(QStringLiteral("LimCre"))) {
    lim->DisplayFormat = QStringLiteral("#,##0.00");
    lim->ReadOnly = !DireitoSilenciosoCliente("CadPedSai.VenAciLimCre");
  }
  p->FieldByName(QStringLiteral("Cgc"))->OnValidate = [this](TField& f) { ConferirDocumento(f); };
  TField* cid = p->FieldByName(QStringLiteral("CodCid"));
  cid->OnValidate = [this](TField& f) { ConferirCidade(f); };
  cid->OnChange = [this](TField&) { MostrarDescricoes(); };
  p->FieldByName(QStringLiteral("Raz"))->OnChange = [this](TField& f) {
    if (RegCli.Cadastro[EmpresaAtual].IgnoreNomeFantasia) p->FieldByName(QStringLiteral("Fan"))->SetAsString(f.AsString());
  };
}

// A user linked to a seller, without the right to see every seller's
// customers, sees only that seller's active customers.
void tcadCliGen::FiltrarPorVendedor() {
  if (DireitoSilenciosoCliente("CadPedSai.CodVenLiv")) return;
  const QString vendedor = CodigoVendedorDoUsuario();
  if (vendedor.isEmpty()) return;
  filtroBase_ = kFiltroAtivos + QStringLiteral(" AND codven = ") + vendedor;
  AplicarFiltros();
}

QString tcadCliGen::Texto(const QString& campo) const {
  const TField* f = p->FindField(campo);
  return f ? f->AsString().trimmed() : QString();
}

void tcadCliGen::GuardarValores() {
  cdsp.clear();
  const auto& campos = p->Fields();
  for (size_t i = 1; i < campos.size(); ++i)
    if (!campos[i]->Calculated()) cdsp.insert(campos[i]->FieldName(), campos[i]->AsString().trimmed());
}

void tcadCliGen::AposInserir() {
  GuardarValores();
  p->FieldByName(QStringLiteral("DatCad"))->SetAsDate(Relogio::Hoje());
  if (TField* pes = p->FindField(QStringLiteral("Pes"))) pes->SetAsInteger(0);
  TField* codVen = p->FindField(QStringLiteral("CodVen"));
  const QString vendedor = CodigoVendedorDoUsuario();
  if (codVen && !vendedor.isEmpty() && !DireitoSilenciosoCliente("CadPedSai.AltVenPad")) {
    codVen->ReadOnly = false;
    codVen->SetAsString(vendedor);
    codVen->ReadOnly = true;
  }
  ImportarDadosCliente();
}

// The answer the customer-data program left for this workstation: used
// once, then deleted whether it found a customer or not.
void tcadCliGen::ImportarDadosCliente() {
  const QString arquivo = QDir(PastaArquivosTemporarios).filePath(QStringLiteral("DadosCliente.txt"));
  if (!QFile::exists(arquivo)) return;
  const QMap<QString, QString> d = LerDadosCliente(arquivo);
  QFile::remove(arquivo);
  if (d.value(QStringLiteral("razao_social")).trimmed().isEmpty()) return;
  auto por = [this](const char* campo, const QString& valor) {
    if (TField* f = p->FindField(QString::fromLatin1(campo))) f->SetAsString(valor);
  };
  por("raz", d.value(QStringLiteral("razao_social")));
  por("fan", d.value(QStringLiteral("nome_fantasia")));
  por("Rua", d.value(QStringLiteral("endereco")));
  const EnderecoDividido e = DividirEndereco(d.value(QStringLiteral("endereco")));
  por("log", e.log);
  por("Num", e.num);
  por("ComLog", e.comLog);
  por("bai", d.value(QStringLiteral("bairro")));
  por("cep", d.value(QStringLiteral("cep")));
  por("fon", d.value(QStringLiteral("fone")));
  por("fax", d.value(QStringLiteral("fax")));
  ConferirCidadeLigada = false;
  por("ins", d.value(QStringLiteral("rg")));
  const ResultadoPg cid = ExecutarMeu(
      QStringLiteral("select cod from cidade where upper(trim(cid)) = upper(trim($1)) and upper(trim(uf)) = upper(trim($2)) "
                     "order by cod limit 1"),
      {d.value(QStringLiteral("cidade")), d.value(QStringLiteral("estado"))});
  if (cid.Linhas() > 0) por("codcid", TextoEm(cid, 0, 0));
  ConferirCidadeLigada = true;
  // The document last: its check may offer a customer that holds it.
  por("cgc", d.value(QStringLiteral("cpf_cnpj")));
}

void tcadCliGen::FiltrarClick(QAction* item) {
  int resposta = 0;
  QString valor;
  PerguntarValor(QStringLiteral("Filtrar Cliente"), item->text() + u':', eValFil->text(), 0, resposta, valor);
  item->setChecked(item->isChecked());
  if (resposta != 1) return;
  eValFil->setText(valor.trimmed());
  eCamFil->setText(item->objectName().mid(5));
  miFilCodCon->setChecked(false);
  miFilCodReg->setChecked(false);
  item->setChecked(!eValFil->text().isEmpty());
  AplicarFiltros();
}

void tcadCliGen::TirarFiltrosClick() {
  eValFil->clear();
  miFilCodCon->setChecked(false);
  miFilCodReg->setChecked(false);
  AplicarFiltros();
}

// The menu filter under the active-rows (or seller) filter.  The value is
// taken only as a whole number; the region goes through the cities of it.
void tcadCliGen::AplicarFiltros() {
  QString filtro = filtroBase_;
  bool ok = false;
  const int valor = eValFil->text().toInt(&ok);
  const QString campo = eCamFil->text();
  if (!eValFil->text().isEmpty() && campo.compare(QLatin1String("CodCon"), Qt::CaseInsensitive) == 0 &&
      p->FindField(QStringLiteral("CodCon")))
    filtro += ok ? QStringLiteral(" AND codcon = %1").arg(valor) : QStringLiteral(" AND cod = -1");
  if (!eValFil->text().isEmpty() && campo.compare(QLatin1String("CodReg"), Qt::CaseInsensitive) == 0) {
    QStringList cidades;
    if (ok) {
      const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from cidade where codreg = $1"), {valor});
      for (int i = 0; i < r.Linhas(); ++i) cidades << QStringLiteral("codcid = ") + QString::number(InteiroEm(r, i, 0));
    }
    filtro += cidades.isEmpty() ? QStringLiteral(" AND cod = -1") : QStringLiteral(" AND (") + cidades.join(QStringLiteral(" OR ")) + u')';
  }
  if (p->Filter() == filtro) {
    p->Refresh();
    return;
  }
  p->SetFilter(filtro);
  p->SetFiltered(true);
}

void tcadCliGen::EmailClientesClick() {
  PedidoArquivo pedido;
  pedido.tipo = PedidoArquivo::Salvar;
  pedido.filtro = QStringLiteral("*.txt");
  pedido.extensaoPadrao = QStringLiteral("txt");
  const QStringList escolha = DialogosAtuais().EscolherArquivo(pedido);
  if (escolha.isEmpty() || escolha.first().isEmpty()) return;
  QString arquivo = escolha.first();
  if (QFileInfo(arquivo).suffix().isEmpty()) arquivo += QStringLiteral(".txt");
  const ResultadoPg r = ExecutarMeu(QStringLiteral(
      "select trim(email) from cliente where (ativo = 1 or ativo is null) and trim(coalesce(email, '')) <> '' order by cod"));
  QByteArray texto;
  for (int i = 0; i < r.Linhas(); ++i) texto += (TextoEm(r, i, 0) + QStringLiteral("\r\n")).toUtf8();
  QSaveFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.commit()) {
    ExibirMensagem(QStringLiteral("Erro ao gerar arquivo"), arquivo + u'|' + f.errorString(), 1, 1);
    return;
  }
  ExibirMensagem(QStringLiteral("Arquivo Gerado"), QStringLiteral("Nome do arquivo: ") + arquivo, 4, 1);
}

void tcadCliGen::RecadosClick() {
  if (p->IsEmpty()) return;
  std::unique_ptr<tmovRecado> recado(new tmovRecado(this));
  recado->eCodCli->setText(Texto(QStringLiteral("cod")));
  recado->ShowModal();
}

void tcadCliGen::MostrarDescricoes() {
  eCid->clear();
  eUf->clear();
  eGui->clear();
  if (!p->Active() || (p->IsEmpty() && !p->Editando())) return;
  const TField* cid = p->FindField(QStringLiteral("CodCid"));
  if (cid && !cid->IsNull()) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select trim(cid), trim(uf) from cidade where cod = $1"), {cid->AsInteger()});
    if (r.Linhas() > 0) {
      eCid->setText(TextoEm(r, 0, 0));
      eUf->setText(TextoEm(r, 0, 1));
    }
  }
  const TField* gui = p->FindField(QStringLiteral("CodGui"));
  if (gui && !gui->IsNull()) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select trim(gui) from guia where cod = $1"), {gui->AsInteger()});
    if (r.Linhas() > 0) eGui->setText(TextoEm(r, 0, 0));
  }
}

void tcadCliGen::Focar(QWidget* w) {
  if (w && w->isVisible()) w->setFocus();
}

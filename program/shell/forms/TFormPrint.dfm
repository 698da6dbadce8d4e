object FormPrint: TFormPrint
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'Print'
  ClientHeight = 370
  ClientWidth = 420
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  FormStyle = fsStayOnTop
  Position = poMainFormCenter
  OnClose = FormClose
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object LabelCurPrinter: TLabel
    Left = 12
    Top = 14
    Width = 80
    Height = 13
    Caption = 'Current printer'
  end
  object Panel1: TPanel
    Left = 100
    Top = 8
    Width = 210
    Height = 26
    BevelOuter = bvLowered
    TabOrder = 0
    object CurPrinter: TLabel
      Left = 6
      Top = 6
      Width = 198
      Height = 13
      AutoSize = False
    end
  end
  object Label3: TLabel
    Left = 12
    Top = 46
    Width = 200
    Height = 13
    Caption = 'Check the items that you wish to print:'
  end
  object Alldetails: TCheckBox
    Left = 20
    Top = 68
    Width = 280
    Height = 17
    Caption = '&All details (as shown below)'
    TabOrder = 1
    OnClick = AlldetailsClick
  end
  object Taxreturnpages: TCheckBox
    Left = 36
    Top = 92
    Width = 270
    Height = 17
    Caption = 'Tax &return pages'
    Checked = True
    State = cbChecked
    TabOrder = 2
  end
  object SupplemPages: TCheckBox
    Left = 36
    Top = 116
    Width = 270
    Height = 17
    Caption = 'Su&pplement to the tax return'
    TabOrder = 3
  end
  object Business: TCheckBox
    Left = 36
    Top = 140
    Width = 270
    Height = 17
    Caption = '&Business and professional items schedule'
    TabOrder = 4
  end
  object Estimation: TCheckBox
    Left = 36
    Top = 164
    Width = 270
    Height = 17
    Caption = 'Tax &calculation'
    TabOrder = 5
  end
  object Attachments: TCheckBox
    Left = 36
    Top = 188
    Width = 270
    Height = 17
    Caption = 'Attach&ments'
    TabOrder = 6
  end
  object Worksheets: TCheckBox
    Left = 36
    Top = 212
    Width = 270
    Height = 17
    Caption = '&Worksheets'
    TabOrder = 7
  end
  object Notes: TCheckBox
    Left = 36
    Top = 236
    Width = 270
    Height = 17
    Caption = '&Notes'
    TabOrder = 8
  end
  object FTB: TCheckBox
    Left = 36
    Top = 260
    Width = 270
    Height = 17
    Caption = '&Family tax benefit claim'
    TabOrder = 9
  end
  object CGT: TCheckBox
    Left = 36
    Top = 284
    Width = 270
    Height = 17
    Caption = 'Capital &gains worksheets'
    TabOrder = 10
  end
  object Depn: TCheckBox
    Left = 36
    Top = 308
    Width = 270
    Height = 17
    Caption = '&Depreciation worksheets'
    TabOrder = 11
  end
  object OkBtn: TBitBtn
    Left = 326
    Top = 8
    Width = 84
    Height = 28
    Kind = bkOK
    TabOrder = 12
    OnClick = OkBtnClick
  end
  object CancelBtn: TBitBtn
    Left = 326
    Top = 42
    Width = 84
    Height = 28
    Kind = bkCancel
    TabOrder = 13
    OnClick = CancelBtnClick
  end
  object SetupBtn: TButton
    Left = 326
    Top = 76
    Width = 84
    Height = 28
    Caption = '&Setup'
    TabOrder = 14
    OnClick = SetupBtnClick
  end
  object HelpBtn: TBitBtn
    Left = 326
    Top = 110
    Width = 84
    Height = 28
    Kind = bkHelp
    TabOrder = 15
    OnClick = HelpBtnClick
  end
  object PrinterSetupDialog: TPrinterSetupDialog
  end
end

object frmSaveBox: TfrmSaveBox
  Left = 200
  Top = 120
  ActiveControl = edtFName
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Save File'
  ClientHeight = 286
  ClientWidth = 285
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  Position = poMainFormCenter
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Label2: TLabel
    Left = 8
    Top = 8
    Width = 86
    Height = 13
    Caption = 'Current directory:'
  end
  object lblCurrentDir: TLabel
    Left = 8
    Top = 26
    Width = 269
    Height = 13
    AutoSize = False
    Caption = '<None>'
  end
  object FileList: TFileListBox
    Left = 8
    Top = 46
    Width = 269
    Height = 150
    ItemHeight = 16
    Mask = '*.tax'
    TabOrder = 0
    OnClick = FileListChange
    OnDblClick = SaveClick
  end
  object Label3: TLabel
    Left = 8
    Top = 206
    Width = 48
    Height = 13
    Caption = 'File &name:'
    FocusControl = edtFName
  end
  object edtFName: TEdit
    Left = 8
    Top = 222
    Width = 145
    Height = 21
    MaxLength = 12
    TabOrder = 1
    OnKeyPress = edtFNameKeyPress
  end
  object btnAction: TButton
    Left = 40
    Top = 253
    Width = 75
    Height = 25
    Caption = '&Save'
    Default = True
    TabOrder = 2
    OnClick = SaveClick
  end
  object btnCancel: TButton
    Left = 170
    Top = 253
    Width = 75
    Height = 25
    Cancel = True
    Caption = '&Cancel'
    ModalResult = 2
    TabOrder = 3
  end
end

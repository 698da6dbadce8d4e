object relocate: Trelocate
  Left = 240
  Top = 160
  BorderStyle = bsDialog
  Caption = 'Search for Digital Signature'
  ClientHeight = 305
  ClientWidth = 456
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  Position = poScreenCenter
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 16
    Top = 18
    Width = 64
    Height = 13
    Caption = 'Find in drive'
  end
  object ComboBox1: TComboBox
    Left = 92
    Top = 14
    Width = 240
    Height = 21
    Style = csDropDownList
    ItemHeight = 13
    TabOrder = 0
  end
  object DriveComboBox1: TComboBox
    Left = 92
    Top = 14
    Width = 240
    Height = 21
    Style = csDropDownList
    ItemHeight = 13
    TabOrder = 5
    Visible = False
  end
  object alldrives: TCheckBox
    Left = 348
    Top = 16
    Width = 97
    Height = 17
    Caption = 'All drives'
    TabOrder = 1
  end
  object Panel1: TPanel
    Left = 16
    Top = 48
    Width = 424
    Height = 25
    Alignment = taLeftJustify
    BevelOuter = bvLowered
    TabOrder = 6
  end
  object TextLbl2: TTextLbl
    Left = 16
    Top = 84
    Width = 424
    Height = 170
    Text.Strings = (
      'This procedure will search your hard disk(s) for your digital signature files '
      'and move them to the <T2>Morvane<.> program directory.<L14>'
      '<L10>Select the drive you wish to search from the list above, or click the'
      '<T1>All Drives<.> box to search all your hard disks.<L14>'
      '<L10>Once you have selected which drive to search, click <T1>Start<.> to begin '
      'the search.<L14>'
      '<L10>To exit and return to <T2>Morvane<.> click <T1>Close<.>')
  end
  object BitBtn2: TBitBtn
    Left = 264
    Top = 268
    Width = 82
    Height = 27
    Caption = '&Start'
    TabOrder = 2
    OnClick = BitBtn2Click
  end
  object BitBtn1: TBitBtn
    Left = 358
    Top = 268
    Width = 82
    Height = 27
    Caption = '&Close'
    TabOrder = 3
    OnClick = BitBtn1Click
  end
  object Gauge1: TGauge
    Left = 16
    Top = 272
    Width = 232
    Height = 18
    ForeColor = clNavy
    Progress = 0
    Visible = False
  end
  object ListBox1: TListBox
    Left = 16
    Top = 268
    Width = 60
    Height = 27
    ItemHeight = 13
    TabOrder = 4
    Visible = False
  end
end

object QCGT_19: TQCGT_19
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Section 5 CGT event'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 21
  VertScrollBar.Range = 430
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object DescLabel: TLabel
    Left = 8
    Top = 4
    Width = 434
    Height = 16
    AutoSize = False
    Caption = 'No Asset Selected'
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsBold]
  end
  object GroupLbl: TLabel
    Left = 8
    Top = 24
    Caption = 'Section 5 - CGT event'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
  end
  object BodyLbl: TTextLbl
    Left = 8
    Top = 44
    Width = 442
    Height = 48
    Text.Strings = (
      '<s1>Enter details of the CGT event (eg sale, disposal, loss or destruction)'
      'that has happened to this asset. If only part of the parcel was disposed'
      'of, enter the percentage of the parcel disposed of.'
      '<s2>Enter details of the CGT event (eg sale, disposal, loss or destruction)'
      'that has happened to this asset.'
      '<s3>Enter details of the CGT event (eg sale, disposal, loss or destruction)'
      'that has happened to this asset.')
  end
  object EventLabel: TLabel
    Left = 8
    Top = 100
    Caption = 'CGT event:'
  end
  object CGTEventTextComboBox: TComboBox
    Left = 150
    Top = 96
    Width = 300
    Height = 21
    Style = csDropDownList
    TabOrder = 0
    OnChange = CGTEventTextComboBoxChange
    OnEnter = CGTEventTextComboBoxEnter
    OnKeyPress = CGTEventTextComboBoxKeyPress
  end
  object CGTEventCodeComboBox: TComboBox
    Left = 150
    Top = 96
    Width = 50
    Height = 21
    Style = csDropDownList
    TabOrder = 1
    Visible = False
    OnChange = CGTEventTextComboBoxChange
  end
  object TypeLabel: TLabel
    Left = 8
    Top = 128
    Caption = 'Asset type:'
  end
  object TypeTextComboBox: TComboBox
    Left = 150
    Top = 124
    Width = 300
    Height = 21
    Style = csDropDownList
    TabOrder = 2
    OnChange = TypeTextComboBoxChange
    OnEnter = TypeTextComboBoxEnter
    OnKeyPress = TypeTextComboBoxKeyPress
  end
  object TypeCodeComboBox: TComboBox
    Left = 150
    Top = 124
    Width = 50
    Height = 21
    Style = csDropDownList
    TabOrder = 3
    Visible = False
    OnChange = TypeTextComboBoxChange
  end
  object DateLabel: TLabel
    Left = 8
    Top = 156
    Caption = 'Date of the CGT event:'
  end
  object DateofCGTEventEdit: TTaxEdit
    Tag = 739
    Left = 360
    Top = 152
    Width = 90
    Height = 21
    TabOrder = 4
    MaxLength = 10
    NumericType = ntDate
    ValidChars = '0..9,/'
    CorvathDataType = cvDate8
    OnExit = DateofCGTEventEditExit
  end
  object PreLegalLabel: TLabel
    Left = 8
    Top = 180
    Width = 300
    Height = 44
    AutoSize = False
    Caption = 'If this date is 21 September 1999 did the CGT event occur after 11.45am legal time in the ACT on 21/9/1999?'
    WordWrap = True
  end
  object PreLegalYesCheckBox: TCheckBox
    Tag = 740
    Left = 330
    Top = 184
    Width = 50
    Height = 17
    Caption = 'Yes'
    Enabled = False
    TabOrder = 5
    OnClick = PreLegalYesCheckBoxClick
  end
  object PreLegalNoCheckBox: TCheckBox
    Tag = 741
    Left = 390
    Top = 184
    Width = 50
    Height = 17
    Caption = 'No'
    Enabled = False
    TabOrder = 6
    OnClick = PreLegalNoCheckBoxClick
  end
  object ProceedsLabel: TLabel
    Left = 8
    Top = 236
    Caption = 'Capital proceeds:'
  end
  object CapitalProceedsEdit: TTaxEdit
    Tag = 742
    Left = 360
    Top = 232
    Width = 90
    Height = 21
    TabOrder = 7
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
  end
  object PercLabel: TLabel
    Left = 8
    Top = 264
    Caption = 'Percentage of the parcel disposed of:'
  end
  object PercDisposedEdit: TTaxEdit
    Tag = 743
    Left = 360
    Top = 260
    Width = 90
    Height = 21
    TabOrder = 8
    MaxLength = 9
    NumericType = ntCurrencyCnt
  end
  object NoteLbl: TLabel
    Left = 8
    Top = 292
    Width = 434
    Height = 44
    AutoSize = False
    WordWrap = True
  end
  object TaxEdit1: TTaxEdit
    Left = 8
    Top = 400
    Width = 121
    Height = 21
    TabOrder = 9
    Text = 'DO NOT DELETE'
    Visible = False
  end
end

object QCGT_59b: TQCGT_59b
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '17 - Income - Capital gains and capital losses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 30
  HorzScrollBar.Range = 460
  VertScrollBar.Range = 440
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
    Caption = 'Section 7 - Summary - Non-assessable payments'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
  end
  object RadioGroup3: TRadioGroup
    Left = 8
    Top = 44
    Width = 442
    Height = 40
    Caption = 'View'
    Columns = 2
    Items.Strings = (
      'Taxpayer View'
      'Worksheet View')
    TabOrder = 0
    OnClick = RadioGroup3Click
  end
  object TaxpayerPanel: TPanel
    Left = 8
    Top = 90
    Width = 450
    Height = 260
    BevelOuter = bvNone
    TabOrder = 1
    object Label1: TLabel
      Left = 8
      Top = 4
      Caption = 'Adjusted cost bases effective from'
    end
    object DateCostBaseEdt: TTaxEdit
      Tag = 1151
      Left = 330
      Top = 0
      Width = 90
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      NumericType = ntDate
      MaxLength = 10
    end
    object Label2: TLabel
      Left = 8
      Top = 32
      Caption = 'Cost base (not indexed)'
    end
    object DisCostBaseEdt: TTaxEdit
      Tag = 1152
      Left = 330
      Top = 28
      Width = 90
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      NumericType = ntCurrency
      MaxLength = 10
    end
    object Label3: TLabel
      Left = 8
      Top = 60
      Caption = 'Cost base (indexed)'
    end
    object IndCostBaseEdt: TTaxEdit
      Tag = 1153
      Left = 330
      Top = 56
      Width = 90
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      NumericType = ntCurrency
      MaxLength = 10
    end
    object Label4: TLabel
      Left = 8
      Top = 88
      Caption = 'Reduced cost base'
    end
    object RedCostBaseEdt: TTaxEdit
      Tag = 1154
      Left = 330
      Top = 84
      Width = 90
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      NumericType = ntCurrency
      MaxLength = 10
    end
    object Label5: TLabel
      Left = 8
      Top = 120
      Caption = 'Capital gains from the payments'
    end
    object Label6: TLabel
      Left = 230
      Top = 120
      Caption = 'This year'
    end
    object Label7: TLabel
      Left = 350
      Top = 120
      Caption = 'Earlier years'
    end
    object Label8: TLabel
      Left = 8
      Top = 146
      Caption = 'Discount method'
    end
    object DisCapGainEdt: TTaxEdit
      Tag = 1155
      Left = 210
      Top = 142
      Width = 90
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      NumericType = ntCurrency
      MaxLength = 10
    end
    object PYDisCapGainEdt: TTaxEdit
      Tag = 1156
      Left = 330
      Top = 142
      Width = 90
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      NumericType = ntCurrency
      MaxLength = 10
    end
    object Label9: TLabel
      Left = 8
      Top = 174
      Caption = 'Indexation method'
    end
    object IndCapGainEdt: TTaxEdit
      Tag = 1157
      Left = 210
      Top = 170
      Width = 90
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      NumericType = ntCurrency
      MaxLength = 10
    end
    object PYIndCapGainEdt: TTaxEdit
      Tag = 1158
      Left = 330
      Top = 170
      Width = 90
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      NumericType = ntCurrency
      MaxLength = 10
    end
    object Label10: TLabel
      Left = 8
      Top = 202
      Caption = 'Other method'
    end
    object OthCapGainEdt: TTaxEdit
      Tag = 1159
      Left = 210
      Top = 198
      Width = 90
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      NumericType = ntCurrency
      MaxLength = 10
    end
    object PYOthCapGainEdt: TTaxEdit
      Tag = 1160
      Left = 330
      Top = 198
      Width = 90
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      NumericType = ntCurrency
      MaxLength = 10
    end
  end
  object EventPanel: TPanel
    Left = 8
    Top = 90
    Width = 450
    Height = 70
    BevelOuter = bvNone
    TabOrder = 2
    Visible = False
    object Label11: TLabel
      Left = 8
      Top = 4
      Caption = 'Base date'
    end
    object BaseDateEdit: TTaxEdit
      Tag = 1101
      Left = 100
      Top = 0
      Width = 90
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      NumericType = ntDate
      MaxLength = 10
    end
    object RadioGroup1: TRadioGroup
      Tag = 1103
      Left = 200
      Top = 0
      Width = 120
      Height = 66
      Enabled = False
      Items.Strings = (
        'Active'
        'Non-active')
      TabOrder = 1
    end
    object RadioGroup2: TRadioGroup
      Tag = 1104
      Left = 326
      Top = 0
      Width = 124
      Height = 66
      Enabled = False
      Columns = 2
      Items.Strings = (
        'Shares/units'
        'Real estate'
        'Other'
        'Collectable')
      TabOrder = 2
    end
  end
  object XGrid1: TXGrid
    Tag = 1199
    Left = 8
    Top = 164
    Width = 450
    Height = 186
    ColCount = 23
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 5
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 3
    Visible = False
    ColWidths = (
      80
      80
      80
      80
      220
      50
      50
      90
      90
      90
      90
      90
      90
      90
      90
      90
      90
      90
      90
      90
      90
      90
      60)
    TitleLines = 3
    Display.Strings = (
      'Sort date|2|2|10|0|T|F|0|||||-1|0|F|F|'
      'Incurred'#13'effective date|2|2|10|0|T|F|0|||||-1|0|F|F|'
      'Date paid|2|2|10|0|T|F|0|||||-1|0|F|F|'
      'Date of CGT event|2|2|10|0|T|F|0|||||-1|0|F|F|'
      'Description of transaction|2|0|80|0|T|F|0|||||-1|0|F|F|'
      'Cost element|2|0|80|0|T|F|0|||||-1|0|F|F|'
      'CGT event|2|0|80|0|T|F|0|||||-1|0|F|F|'
      'Expense'#13'cost amount|2|1|14|0|T|F|2|T||||-1|0|T|F|'
      'Amount to be excluded from cost base (not indexed)|2|1|14|0|T|F|2|T||||-1|0|T|F|'
      'Net amount cost base (not indexed)|2|1|14|0|T|F|2|T||||-1|0|T|F|'
      'CPI for effective date quarter|2|1|14|0|T|F|1|T||||-1|0|T|F|'
      'CPI for CGT event quarter|2|1|14|0|T|F|1|T||||-1|0|T|F|'
      'Indexation factor|2|1|14|0|T|F|3|T||||-1|0|T|F|'
      'Costbase indexed|2|1|14|0|T|F|2|T||||-1|0|T|F|'
      'Amount to be excluded from reduced costbase|2|1|14|0|T|F|2|T||||-1|0|T|F|'
      'Reduced costbase|2|1|14|0|T|F|2|T||||-1|0|T|F|'
      'Capital receipt amount|2|1|14|0|T|F|2|T||||-1|0|T|F|'
      'Capital receipt amount for costbase adj|2|1|14|0|T|F|2|T||||-1|0|T|F|'
      'Capital receipt amount for reduced costbase adj|2|1|14|0|T|F|2|T||||-1|0|T|F|'
      'Total costbase (not indexed) at time of CGT event|2|1|14|0|T|F|2|T||||-1|0|T|F|'
      'Total costbase (indexed) at time of CGT event|2|1|14|0|T|F|2|T||||-1|0|T|F|'
      'Total reduced costbase at time of CGT event|2|1|14|0|T|F|2|T||||-1|0|T|F|'
      'Processed|2|0|80|0|T|F|0|||||-1|0|F|F|')
  end
end

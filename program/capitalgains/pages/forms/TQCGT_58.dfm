object QCGT_58: TQCGT_58
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '17 - Income - Capital gains and capital losses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 30
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object DescLabel: TLabel
    Left = 8
    Top = 4
    Width = 450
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
    Caption = 'Section - 7 - Summary of calculations '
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
    Columns = 3
    Items.Strings = (
      'Taxpayer View'
      'Asset Register'
      'CGT Worksheet')
    TabOrder = 0
    OnClick = RadioGroup3Click
  end
  object ScrollBox1: TScrollBox
    Left = 8
    Top = 90
    Width = 450
    Height = 262
    VertScrollBar.Range = 660
    TabOrder = 1
    object CostBasesLbl: TLabel
      Left = 8
      Top = 4
      Caption = 'Cost base'
      Font.Style = [fsBold]
    end
    object NonIndexedLbl: TLabel
      Left = 170
      Top = 4
      Caption = 'Not indexed'
    end
    object IndexedLbl: TLabel
      Left = 260
      Top = 4
      Caption = 'Indexed'
    end
    object ReducedLbl: TLabel
      Left = 350
      Top = 4
      Caption = 'Reduced'
    end
    object BalAdjLbl: TLabel
      Left = 8
      Top = 28
      Caption = 'Balancing adjustments'
    end
    object BalAdjEdit1: TTaxEdit
      Tag = 1109
      Left = 170
      Top = 24
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 0
      MaxLength = 10
      NumericType = ntCurrency
    end
    object BalAdjEdit2: TTaxEdit
      Tag = 1110
      Left = 260
      Top = 24
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 1
      MaxLength = 10
      NumericType = ntCurrency
    end
    object BalAdjEdit3: TTaxEdit
      Tag = 1111
      Left = 350
      Top = 24
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 2
      MaxLength = 10
      NumericType = ntCurrency
    end
    object CostbaseLbl: TLabel
      Left = 8
      Top = 56
      Caption = 'Cost base'
    end
    object CostbaseEdit1: TTaxEdit
      Tag = 1112
      Left = 170
      Top = 52
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 3
      MaxLength = 10
      NumericType = ntCurrency
    end
    object CostbaseEdit2: TTaxEdit
      Tag = 1113
      Left = 260
      Top = 52
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 4
      MaxLength = 10
      NumericType = ntCurrency
    end
    object CostbaseEdit3: TTaxEdit
      Tag = 1114
      Left = 350
      Top = 52
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 5
      MaxLength = 10
      NumericType = ntCurrency
    end
    object NonAssAdjLbl: TLabel
      Left = 8
      Top = 84
      Caption = 'Non-assessable distributions'
    end
    object NonAssAdjEdit1: TTaxEdit
      Tag = 1115
      Left = 170
      Top = 80
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 6
      MaxLength = 10
      NumericType = ntCurrency
    end
    object NonAssAdjEdit2: TTaxEdit
      Tag = 1116
      Left = 260
      Top = 80
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 7
      MaxLength = 10
      NumericType = ntCurrency
    end
    object NonAssAdjEdit3: TTaxEdit
      Tag = 1117
      Left = 350
      Top = 80
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 8
      MaxLength = 10
      NumericType = ntCurrency
    end
    object AdjCostBaseLbl: TLabel
      Left = 8
      Top = 112
      Caption = 'Adjusted cost base'
    end
    object AdjCostBaseEdit1: TTaxEdit
      Tag = 1118
      Left = 170
      Top = 108
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 9
      MaxLength = 10
      NumericType = ntCurrency
    end
    object AdjCostBaseEdit2: TTaxEdit
      Tag = 1119
      Left = 260
      Top = 108
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 10
      MaxLength = 10
      NumericType = ntCurrency
    end
    object AdjCostBaseEdit3: TTaxEdit
      Tag = 1120
      Left = 350
      Top = 108
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 11
      MaxLength = 10
      NumericType = ntCurrency
    end
    object EventLbl: TLabel
      Left = 8
      Top = 144
      Caption = 'CGT event'
      Font.Style = [fsBold]
    end
    object DateCgtEventLbl: TLabel
      Left = 8
      Top = 168
      Caption = 'Date of CGT event'
    end
    object DateCgtEventEdit1: TTaxEdit
      Tag = 1121
      Left = 130
      Top = 164
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 12
      MaxLength = 10
      NumericType = ntDate
    end
    object CPIEventQtrLbl: TLabel
      Left = 230
      Top = 168
      Caption = 'CPI of the event quarter'
    end
    object CPIEventQtrEdit: TTaxEdit
      Tag = 1122
      Left = 360
      Top = 164
      Width = 70
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 13
      MaxLength = 8
      NumericType = ntCurrencyCnt
    end
    object CapProceedsLbl: TLabel
      Left = 8
      Top = 196
      Caption = 'Capital proceeds'
    end
    object CapProceedsEdit: TTaxEdit
      Tag = 1123
      Left = 130
      Top = 192
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 14
      MaxLength = 10
      NumericType = ntCurrency
    end
    object PercDisposedLbl: TLabel
      Left = 230
      Top = 196
      Caption = 'Percentage disposed'
    end
    object PercDisposedEdit: TTaxEdit
      Tag = 1124
      Left = 360
      Top = 192
      Width = 70
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 15
      MaxLength = 8
      NumericType = ntCurrencyCnt
    end
    object DaysNotExemptLbl: TLabel
      Left = 8
      Top = 224
      Caption = 'Days not main residence'
    end
    object DaysNotExemptEdit: TTaxEdit
      Tag = 1125
      Left = 150
      Top = 220
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 16
      MaxLength = 6
      NumericType = ntCurrency
    end
    object TotalDaysLbl: TLabel
      Left = 230
      Top = 224
      Caption = 'Total days owned'
    end
    object TotalDaysEdit: TTaxEdit
      Tag = 1126
      Left = 360
      Top = 220
      Width = 70
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 17
      MaxLength = 6
      NumericType = ntCurrency
    end
    object PartDisposalLbl: TLabel
      Left = 8
      Top = 252
      Width = 418
      Height = 30
      AutoSize = False
      Caption = 'You have only partly disposed of this asset. The cost bases of the part you still own are carried forward:'
      Visible = False
      WordWrap = True
    end
    object DisCostbaseCFEdit: TTaxEdit
      Left = 170
      Top = 284
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 18
      Visible = False
      MaxLength = 10
      NumericType = ntCurrency
    end
    object IndCostbaseCFEdit: TTaxEdit
      Left = 260
      Top = 284
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 19
      Visible = False
      MaxLength = 10
      NumericType = ntCurrency
    end
    object RedCostbaseCFEdit: TTaxEdit
      Left = 350
      Top = 284
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 20
      Visible = False
      MaxLength = 10
      NumericType = ntCurrency
    end
    object GainsLbl: TLabel
      Left = 8
      Top = 316
      Caption = 'Capital gain or loss'
      Font.Style = [fsBold]
    end
    object ProceedsHdrLbl: TLabel
      Left = 170
      Top = 316
      Caption = 'Proceeds'
    end
    object CostbaseHdrLbl: TLabel
      Left = 260
      Top = 316
      Caption = 'Cost base'
    end
    object GainHdrLbl: TLabel
      Left = 350
      Top = 316
      Caption = 'Gain / loss'
    end
    object IndGainLbl: TLabel
      Left = 8
      Top = 340
      Caption = 'Indexation method'
    end
    object ProceedsIndGainEdit: TTaxEdit
      Tag = 1130
      Left = 170
      Top = 336
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 21
      MaxLength = 10
      NumericType = ntCurrency
    end
    object CostbaseIndGainEdit: TTaxEdit
      Tag = 1131
      Left = 260
      Top = 336
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 22
      MaxLength = 10
      NumericType = ntCurrency
    end
    object IndGainEdit: TTaxEdit
      Tag = 1132
      Left = 350
      Top = 336
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 23
      MaxLength = 10
      NumericType = ntCurrency
    end
    object DisGainLbl: TLabel
      Left = 8
      Top = 368
      Caption = 'Discount method'
    end
    object ProceedsDisGainEdit: TTaxEdit
      Tag = 1133
      Left = 170
      Top = 364
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 24
      MaxLength = 10
      NumericType = ntCurrency
    end
    object CostbaseDisGainEdit: TTaxEdit
      Tag = 1134
      Left = 260
      Top = 364
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 25
      MaxLength = 10
      NumericType = ntCurrency
    end
    object DisGainEdit: TTaxEdit
      Tag = 1135
      Left = 350
      Top = 364
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 26
      MaxLength = 10
      NumericType = ntCurrency
    end
    object OthGainLbl: TLabel
      Left = 8
      Top = 396
      Caption = 'Other method'
    end
    object ProceedsOthGainEdit: TTaxEdit
      Tag = 1136
      Left = 170
      Top = 392
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 27
      MaxLength = 10
      NumericType = ntCurrency
    end
    object CostbaseOthGainEdit: TTaxEdit
      Tag = 1137
      Left = 260
      Top = 392
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 28
      MaxLength = 10
      NumericType = ntCurrency
    end
    object OthGainEdit: TTaxEdit
      Tag = 1138
      Left = 350
      Top = 392
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 29
      MaxLength = 10
      NumericType = ntCurrency
    end
    object LossLbl: TLabel
      Left = 8
      Top = 424
      Caption = 'Capital loss'
    end
    object CostbaseLossEdit: TTaxEdit
      Tag = 1139
      Left = 260
      Top = 420
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 30
      MaxLength = 10
      NumericType = ntCurrency
    end
    object ProceedsLossEdit: TTaxEdit
      Tag = 1140
      Left = 170
      Top = 420
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 31
      MaxLength = 10
      NumericType = ntCurrency
    end
    object LossEdit: TTaxEdit
      Tag = 1141
      Left = 350
      Top = 420
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 32
      MaxLength = 10
      NumericType = ntCurrency
    end
    object MsgLabel1: TLabel
      Tag = 1142
      Left = 8
      Top = 454
      Width = 418
      Height = 30
      AutoSize = False
      Font.Color = clRed
      Font.Style = [fsBold]
      Visible = False
      WordWrap = True
    end
    object MsgLabel2: TLabel
      Tag = 1143
      Left = 8
      Top = 488
      Width = 418
      Height = 30
      AutoSize = False
      Font.Color = clNavy
      Font.Style = [fsBold]
      Visible = False
      WordWrap = True
    end
    object NonAssLbl: TLabel
      Left = 8
      Top = 526
      Caption = 'Capital gains transferred from non-assessable payments worksheet'
      Font.Style = [fsBold]
    end
    object ThisYearLbl: TLabel
      Left = 260
      Top = 546
      Caption = 'This year'
    end
    object EarlierYearsLbl: TLabel
      Left = 350
      Top = 546
      Caption = 'Earlier years'
    end
    object NonAssDisLbl: TLabel
      Left = 8
      Top = 570
      Caption = 'Discount method'
    end
    object DisCapGainEdt: TTaxEdit
      Tag = 1155
      Left = 260
      Top = 566
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 33
      MaxLength = 10
      NumericType = ntCurrency
    end
    object PYDisCapGainEdt: TTaxEdit
      Tag = 1156
      Left = 350
      Top = 566
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 34
      MaxLength = 10
      NumericType = ntCurrency
    end
    object NonAssIndLbl: TLabel
      Left = 8
      Top = 598
      Caption = 'Indexation method'
    end
    object IndCapGainEdt: TTaxEdit
      Tag = 1157
      Left = 260
      Top = 594
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 35
      MaxLength = 10
      NumericType = ntCurrency
    end
    object PYIndCapGainEdt: TTaxEdit
      Tag = 1158
      Left = 350
      Top = 594
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 36
      MaxLength = 10
      NumericType = ntCurrency
    end
    object NonAssOthLbl: TLabel
      Left = 8
      Top = 626
      Caption = 'Other method'
    end
    object OthCapGainEdt: TTaxEdit
      Tag = 1159
      Left = 260
      Top = 622
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 37
      MaxLength = 10
      NumericType = ntCurrency
    end
    object PYOthCapGainEdt: TTaxEdit
      Tag = 1160
      Left = 350
      Top = 622
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 38
      MaxLength = 10
      NumericType = ntCurrency
    end
  end
  object EventPanel: TPanel
    Left = 8
    Top = 90
    Width = 442
    Height = 70
    BevelOuter = bvNone
    TabOrder = 2
    Visible = False
    object BaseDateLbl: TLabel
      Left = 8
      Top = 4
      Caption = 'Base date'
    end
    object BaseDateEdit: TTaxEdit
      Tag = 1101
      Left = 70
      Top = 0
      Width = 80
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 0
      MaxLength = 10
      NumericType = ntDate
    end
    object RadioGroup1: TRadioGroup
      Tag = 1103
      Left = 156
      Top = 0
      Width = 94
      Height = 66
      Enabled = False
      Items.Strings = (
        'Active'
        'Non-active')
      TabOrder = 1
    end
    object RadioGroup2: TRadioGroup
      Tag = 1104
      Left = 254
      Top = 0
      Width = 188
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
  object XGrid2: TXGrid
    Tag = 1102
    Left = 8
    Top = 164
    Width = 450
    Height = 188
    ColCount = 11
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 2
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 3
    Visible = False
    ColWidths = (
      80
      80
      80
      180
      80
      60
      80
      90
      90
      60
      160)
    TitleLines = 3
    Display.Strings = (
      'Date of CGT event|2|2|10|0|T|F|0|||||-1|0|F|F|'
      'Relevant date|2|2|10|0|F|F|0|||||-1|0|F|F|'
      'Date paid|2|2|10|0|F|F|0|||||-1|0|F|F|'
      'Description|2|0|40|0|F|F|0|||||-1|0|F|F|'
      'Cost element'#13'CGT Event|2|0|2|0|F|F|0|||||-1|0|F|F|'
      'CGT event|2|0|2|0|T|F|0|||||-1|0|F|F|'
      'Amount|2|1|14|0|F|F|2|T||||-1|0|F|F|'
      'Cost base adjustment|2|1|14|0|F|F|2|T||||-1|0|F|F|'
      'Reduced cost base adjustment|2|1|14|0|F|F|2|T||||-1|0|F|F|'
      'Gain deferred|2|0|1|0|F|F|0|||||-1|0|F|F|'
      'Comments|2|0|80|0|F|F|0|||||-1|0|F|F|')
  end
  object ScrollBox2: TScrollBox
    Left = 8
    Top = 164
    Width = 450
    Height = 188
    HorzScrollBar.Range = 1137
    TabOrder = 4
    Visible = False
    object XGrid1: TXGrid
      Tag = 1105
      Left = 0
      Top = 0
      Width = 1137
      Height = 150
      ColCount = 12
      DefaultRowHeight = 20
      FixedCols = 0
      RowCount = 2
      ScrollBars = ssVertical
      Font.Name = 'Arial'
      Font.Height = -12
      ParentFont = False
      TabOrder = 0
      OnClick = XGrid1Click
      ColWidths = (
        80
        190
        80
        80
        90
        90
        70
        70
        70
        90
        100
        100)
      TitleLines = 4
      Display.Strings = (
        'Date incurred|2|2|10|0|T|F|0|||||-1|0|F|F|'
        'Description of expenditure|2|0|40|0|T|F|0|||||-1|0|F|F|'
        'Amount|2|1|14|0|T|F|2|T||||-1|0|T|F|'
        'Amount to be excluded from col 3|2|1|14|0|T|F|2|T||||-1|0|T|F|'
        'Net amount (not indexed)|2|1|14|0|T|F|2|T||||-1|0|F|F|'
        'Net amount (indexed)|2|1|14|0|T|F|2|T||||-1|0|T|F|'
        'CPI Figure|2|1|14|0|T|F|2|T||||-1|0|T|F|'
        'Event date CPI Figure |2|1|14|0|T|F|2|T||||-1|0|T|F|'
        'Indexation factor|2|1|14|0|T|F|3|T||||-1|0|T|F|'
        'Cost base|2|1|14|0|T|F|2|T||||-1|0|F|F|'
        'Amount to deducted for reduced cost base|2|1|14|0|T|F|2|T||||-1|0|T|F|'
        'Reduced amount|2|1|14|0|T|F|2|T||||-1|0|F|F|')
    end
    object XGridTotals1: TXGridTotals
      Left = 0
      Top = 152
      Width = 1124
      Height = 22
      XGrid = XGrid1
    end
  end
  object Button1: TButton
    Left = 8
    Top = 330
    Width = 80
    Height = 25
    TabOrder = 5
    Visible = False
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 98
    Top = 330
    Width = 80
    Height = 25
    TabOrder = 6
    Visible = False
    OnClick = Button2Click
  end
  object Button3: TButton
    Left = 188
    Top = 330
    Width = 80
    Height = 25
    TabOrder = 7
    Visible = False
    OnClick = Button3Click
  end
  object TaxEdit1: TTaxEdit
    Left = 290
    Top = 330
    Width = 121
    Height = 21
    TabOrder = 8
    Text = 'DO NOT DELETE'
    Visible = False
  end
end

object Q11_05: TQ11_05
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '14 - Income - Net Income or Loss from Business'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 708
  VertScrollBar.Range = 734
  OnCreate = FormCreate
  OnShow = FormShow
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 442
    Height = 24
    Text.Strings = (
      '<S12;T1>Business expenses<.>')
  end
  object PPTitle: TLabel
    Left = 280
    Top = 36
    Caption = 'PP'
  end
  object NPPTitle: TLabel
    Left = 390
    Top = 36
    Caption = 'NPP'
  end
  object Label302: TLabel
    Left = 8
    Top = 60
    Caption = 'Opening stock'
  end
  object TaxEdit302: TTaxEdit
    Left = 250
    Top = 56
    Width = 90
    Height = 21
    TabOrder = 0
    Tag = 302
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit303: TTaxEdit
    Left = 340
    Top = 56
    Width = 90
    Height = 21
    TabOrder = 1
    Tag = 303
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object Label305: TLabel
    Left = 8
    Top = 88
    Caption = 'Purchases and other costs'
  end
  object TaxEdit305: TTaxEdit
    Left = 250
    Top = 84
    Width = 90
    Height = 21
    TabOrder = 2
    Tag = 305
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit306: TTaxEdit
    Left = 340
    Top = 84
    Width = 90
    Height = 21
    TabOrder = 3
    Tag = 306
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object Label308: TLabel
    Left = 8
    Top = 116
    Caption = 'Closing stock'
  end
  object TaxEdit308: TTaxEdit
    Left = 250
    Top = 112
    Width = 90
    Height = 21
    TabOrder = 4
    Tag = 308
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit309: TTaxEdit
    Left = 340
    Top = 112
    Width = 90
    Height = 21
    TabOrder = 5
    Tag = 309
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit311: TTaxEdit
    Left = 432
    Top = 112
    Width = 16
    Height = 21
    TabOrder = 6
    Tag = 311
    MaxLength = 1
    CharCase = ecUpperCase
    ValidChars = 'C,M,R'
    CorvathDataType = cvNone
  end
  object CostOfSalesLbl: TLabel
    Left = 8
    Top = 144
    Caption = 'Cost of sales'
  end
  object CostPP: TLabel
    Left = 250
    Top = 144
    Tag = 312
    Alignment = taRightJustify
    AutoSize = False
    Width = 90
    Caption = ''
  end
  object CostNPP: TLabel
    Left = 340
    Top = 144
    Tag = 313
    Alignment = taRightJustify
    AutoSize = False
    Width = 90
    Caption = ''
  end
  object Label315: TLabel
    Left = 8
    Top = 172
    Width = 235
    Height = 28
    AutoSize = False
    Caption = 'Contractor, sub-contractor and commission expenses'
    WordWrap = True
  end
  object TaxEdit315: TTaxEdit
    Left = 250
    Top = 168
    Width = 90
    Height = 21
    TabOrder = 7
    Tag = 315
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit316: TTaxEdit
    Left = 340
    Top = 168
    Width = 90
    Height = 21
    TabOrder = 8
    Tag = 316
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object Label318: TLabel
    Left = 8
    Top = 214
    Caption = 'Superannuation expenses'
  end
  object TaxEdit318: TTaxEdit
    Left = 250
    Top = 210
    Width = 90
    Height = 21
    TabOrder = 9
    Tag = 318
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit319: TTaxEdit
    Left = 340
    Top = 210
    Width = 90
    Height = 21
    TabOrder = 10
    Tag = 319
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object Label321: TLabel
    Left = 8
    Top = 242
    Caption = 'Bad debts'
  end
  object TaxEdit321: TTaxEdit
    Left = 250
    Top = 238
    Width = 90
    Height = 21
    TabOrder = 11
    Tag = 321
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit322: TTaxEdit
    Left = 340
    Top = 238
    Width = 90
    Height = 21
    TabOrder = 12
    Tag = 322
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object Label324: TLabel
    Left = 8
    Top = 270
    Caption = 'Lease expenses'
  end
  object TaxEdit324: TTaxEdit
    Left = 250
    Top = 266
    Width = 90
    Height = 21
    TabOrder = 13
    Tag = 324
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit325: TTaxEdit
    Left = 340
    Top = 266
    Width = 90
    Height = 21
    TabOrder = 14
    Tag = 325
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object Label327: TLabel
    Left = 8
    Top = 298
    Caption = 'Rent expenses'
  end
  object TaxEdit327: TTaxEdit
    Left = 250
    Top = 294
    Width = 90
    Height = 21
    TabOrder = 15
    Tag = 327
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit328: TTaxEdit
    Left = 340
    Top = 294
    Width = 90
    Height = 21
    TabOrder = 16
    Tag = 328
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object Label330: TLabel
    Left = 8
    Top = 326
    Caption = 'Total interest expenses within Australia'
  end
  object TaxEdit330: TTaxEdit
    Left = 250
    Top = 322
    Width = 90
    Height = 21
    TabOrder = 17
    Tag = 330
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit331: TTaxEdit
    Left = 340
    Top = 322
    Width = 90
    Height = 21
    TabOrder = 18
    Tag = 331
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object Label333: TLabel
    Left = 8
    Top = 354
    Caption = 'Total interest expenses overseas'
  end
  object TaxEdit333: TTaxEdit
    Left = 250
    Top = 350
    Width = 90
    Height = 21
    TabOrder = 19
    Tag = 333
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit334: TTaxEdit
    Left = 340
    Top = 350
    Width = 90
    Height = 21
    TabOrder = 20
    Tag = 334
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object Label336: TLabel
    Left = 8
    Top = 382
    Caption = 'Depreciation expenses'
  end
  object TaxEdit336: TTaxEdit
    Left = 250
    Top = 378
    Width = 90
    Height = 21
    TabOrder = 21
    Tag = 336
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
    OnMouseDown = DepreciationMouseDown
  end
  object TaxEdit337: TTaxEdit
    Left = 340
    Top = 378
    Width = 90
    Height = 21
    TabOrder = 22
    Tag = 337
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
    OnMouseDown = DepreciationMouseDown
  end
  object PPButton: TButton
    Left = 180
    Top = 378
    Width = 32
    Height = 21
    Caption = 'PP'
    TabOrder = 23
    OnClick = PPButtonClick
  end
  object NPPButton: TButton
    Left = 212
    Top = 378
    Width = 36
    Height = 21
    Caption = 'NPP'
    TabOrder = 24
    OnClick = NPPButtonClick
  end
  object Label339: TLabel
    Left = 8
    Top = 410
    Caption = 'Motor vehicle expenses'
  end
  object TaxEdit339: TTaxEdit
    Left = 250
    Top = 406
    Width = 90
    Height = 21
    TabOrder = 25
    Tag = 339
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit340: TTaxEdit
    Left = 340
    Top = 406
    Width = 90
    Height = 21
    TabOrder = 26
    Tag = 340
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit342: TTaxEdit
    Left = 432
    Top = 406
    Width = 16
    Height = 21
    TabOrder = 27
    Tag = 342
    MaxLength = 1
    CharCase = ecUpperCase
    ValidChars = 'S,T,O,B,N'
    CorvathDataType = cvNone
  end
  object Label343: TLabel
    Left = 8
    Top = 438
    Caption = 'Repairs and maintenance'
  end
  object TaxEdit343: TTaxEdit
    Left = 250
    Top = 434
    Width = 90
    Height = 21
    TabOrder = 28
    Tag = 343
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit344: TTaxEdit
    Left = 340
    Top = 434
    Width = 90
    Height = 21
    TabOrder = 29
    Tag = 344
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object GridTitle: TLabel
    Left = 8
    Top = 462
    Caption = 'All other expenses'
  end
  object XGrid1: TXGrid
    Tag = 426
    Left = 8
    Top = 480
    Width = 434
    Height = 110
    ColCount = 4
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 30
    TitleLines = 2
    ColWidths = (
      179
      106
      20
      106)
    Display.Strings = (
      'Other expenses|0|0|30|0|F|F|0|||||-1|0|F|F|'
      'PP Amt|1|1|8|0|F|F|0|F|0|99999999||-1|0|F|F|'
      '|0|0|1|0|T|F|0|||||-1|0|T|F|'
      'NPP Amt|1|1|8|0|F|F|0|F|0|99999999||-1|0|F|F|')
    OnSetEditText = XGrid1SetEditText
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 590
    Width = 436
    Height = 22
    XGrid = XGrid1
  end
  object TotalLbl: TLabel
    Left = 8
    Top = 620
    Font.Style = [fsBold]
    Caption = 'Total business expenses:'
  end
  object TotalPP: TLabel
    Left = 250
    Top = 620
    Tag = 349
    Alignment = taRightJustify
    AutoSize = False
    Width = 90
    Caption = ''
  end
  object TotalNPP: TLabel
    Left = 340
    Top = 620
    Tag = 350
    Alignment = taRightJustify
    AutoSize = False
    Width = 90
    Caption = ''
  end
end

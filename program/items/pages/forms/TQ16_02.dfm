object Q16_02: TQ16_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '20 - Income - Rent'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object ScrollBox1: TScrollBox
    Left = 0
    Top = 0
    Width = 466
    Height = 357
    Align = alClient
    VertScrollBar.Range = 1010
    object TextLbl1: TTextLbl
      Left = 8
      Top = 8
      Width = 430
      Height = 48
      Text.Strings = (
        '<S12;T1>Rental Property Schedule<.>'
        'Complete one schedule for each rental property. Part-owners'
        'enter their share.')
    end
    object AddressLbl: TLabel
      Left = 8
      Top = 64
      Caption = 'Address of property'
    end
    object edAddress1: TTaxEdit
      Tag = 710
      Left = 160
      Top = 60
      Width = 270
      Height = 21
      TabOrder = 0
      MaxLength = 38
      ValidChars = 'A..Z,a..z,0..9,-,'',&,/,(, ,)'
      CorvathDataType = cvAddressText
      OnChange = ScheduleChange
    end
    object edAddress2: TTaxEdit
      Tag = 711
      Left = 160
      Top = 86
      Width = 270
      Height = 21
      TabOrder = 1
      MaxLength = 38
      ValidChars = 'A..Z,a..z,0..9,-,'',&,/,(, ,)'
      CorvathDataType = cvAddressText
      OnChange = ScheduleChange
    end
    object SuburbLbl: TLabel
      Left = 8
      Top = 116
      Caption = 'Suburb or town'
    end
    object edSuburb: TTaxEdit
      Tag = 712
      Left = 160
      Top = 112
      Width = 200
      Height = 21
      TabOrder = 2
      MaxLength = 27
      ValidChars = 'A..Z,a..z,0..9,-,'',&,/,(, ,)'
      CorvathDataType = cvAddressText
      OnChange = ScheduleChange
    end
    object StateLbl: TLabel
      Left = 8
      Top = 142
      Caption = 'State'
    end
    object edState: TTaxEdit
      Tag = 713
      Left = 160
      Top = 138
      Width = 50
      Height = 21
      TabOrder = 3
      MaxLength = 3
      CharCase = ecUpperCase
      CorvathDataType = cvAddressText
      OnChange = ScheduleChange
      OnKeyPress = StateKeyPress
    end
    object PostcodeLbl: TLabel
      Left = 240
      Top = 142
      Caption = 'Postcode'
    end
    object edPostcode: TTaxEdit
      Tag = 714
      Left = 320
      Top = 138
      Width = 60
      Height = 21
      TabOrder = 4
      MaxLength = 4
      NumericType = ntPCode
      CorvathDataType = cvNone
      OnChange = ScheduleChange
    end
    object FirstEarnedLbl: TLabel
      Left = 8
      Top = 168
      Caption = 'Date property first earned rental income'
    end
    object edFirstEarned: TTaxEdit
      Tag = 715
      Left = 300
      Top = 164
      Width = 90
      Height = 21
      TabOrder = 5
      MaxLength = 10
      NumericType = ntDate
      ValidChars = '0..9,/'
      CorvathDataType = cvDate8
      OnChange = ScheduleChange
    end
    object WeeksLbl: TLabel
      Left = 8
      Top = 194
      Caption = 'Number of weeks property was rented this year'
    end
    object edWeeks: TTaxEdit
      Tag = 716
      Left = 300
      Top = 190
      Width = 50
      Height = 21
      TabOrder = 6
      MaxLength = 2
      NumericType = ntNumeric
      ValidChars = '0..9'
      MaxVal = 52
      Validate = True
      CorvathDataType = cvInteger
      OnChange = ScheduleChange
    end
    object IncomeHdr: TLabel
      Left = 8
      Top = 224
      Caption = 'Income'
      Font.Style = [fsBold]
    end
    object ALbl: TLabel
      Left = 8
      Top = 250
      Caption = 'A  Rental income'
    end
    object edA: TTaxEdit
      Tag = 717
      Left = 300
      Top = 246
      Width = 110
      Height = 21
      TabOrder = 7
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object BLbl: TLabel
      Left = 8
      Top = 276
      Caption = 'B  Other rental related income'
    end
    object edB: TTaxEdit
      Tag = 718
      Left = 300
      Top = 272
      Width = 110
      Height = 21
      TabOrder = 8
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object ProfitLbl: TLabel
      Left = 8
      Top = 302
      Caption = '    Profit on sale of depreciating assets'
    end
    object edProfit: TTaxEdit
      Tag = 742
      Left = 300
      Top = 298
      Width = 110
      Height = 21
      TabOrder = 9
      MaxLength = 9
      NumericType = ntCurrency
      ValidChars = '0..9,-'
      MinVal = -99999999
      MaxVal = 99999999
      ReadOnly = True
      TabStop = False
      Color = clBtnFace
      OnChange = ScheduleChange
    end
    object CLbl: TLabel
      Left = 8
      Top = 328
      Caption = 'C  Gross rent'
    end
    object edC: TTaxEdit
      Tag = 719
      Left = 300
      Top = 324
      Width = 110
      Height = 21
      TabOrder = 10
      MaxLength = 9
      NumericType = ntCurrency
      ValidChars = '0..9,-'
      MinVal = -99999999
      MaxVal = 99999999
      ReadOnly = True
      TabStop = False
      Color = clBtnFace
    end
    object ExpensesHdr: TLabel
      Left = 8
      Top = 358
      Caption = 'Expenses'
      Font.Style = [fsBold]
    end
    object DLbl: TLabel
      Left = 8
      Top = 384
      Caption = 'D  Advertising for tenants'
    end
    object edD: TTaxEdit
      Tag = 720
      Left = 300
      Top = 380
      Width = 110
      Height = 21
      TabOrder = 11
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object ELbl: TLabel
      Left = 8
      Top = 410
      Caption = 'E  Body corporate fees and charges'
    end
    object edE: TTaxEdit
      Tag = 721
      Left = 300
      Top = 406
      Width = 110
      Height = 21
      TabOrder = 12
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object FLbl: TLabel
      Left = 8
      Top = 436
      Caption = 'F  Borrowing expenses'
    end
    object edF: TTaxEdit
      Tag = 722
      Left = 300
      Top = 432
      Width = 110
      Height = 21
      TabOrder = 13
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object GLbl: TLabel
      Left = 8
      Top = 462
      Caption = 'G  Cleaning'
    end
    object edG: TTaxEdit
      Tag = 723
      Left = 300
      Top = 458
      Width = 110
      Height = 21
      TabOrder = 14
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object HLbl: TLabel
      Left = 8
      Top = 488
      Caption = 'H  Council rates'
    end
    object edH: TTaxEdit
      Tag = 724
      Left = 300
      Top = 484
      Width = 110
      Height = 21
      TabOrder = 15
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object ILbl: TLabel
      Left = 8
      Top = 514
      Caption = 'I  Capital allowances (depreciation on plant)'
    end
    object edI: TTaxEdit
      Tag = 725
      Left = 300
      Top = 510
      Width = 110
      Height = 21
      TabOrder = 16
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
      OnEnter = edIEnter
      OnMouseDown = edIMouseDown
    end
    object cbDepreciation: TCheckBox
      Tag = 741
      Left = 24
      Top = 536
      Width = 270
      Height = 17
      Caption = 'From the depreciation worksheet'
      Enabled = False
      TabOrder = 18
    end
    object DepnButton: TButton
      Left = 300
      Top = 532
      Width = 110
      Height = 25
      Caption = '&Depreciation'
      Hint = 'Depreciation worksheet'
      TabOrder = 17
      OnClick = DepnButtonClick
    end
    object JLbl: TLabel
      Left = 8
      Top = 566
      Caption = 'J  Gardening and lawn mowing'
    end
    object edJ: TTaxEdit
      Tag = 726
      Left = 300
      Top = 562
      Width = 110
      Height = 21
      TabOrder = 19
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object KLbl: TLabel
      Left = 8
      Top = 592
      Caption = 'K  Insurance'
    end
    object edK: TTaxEdit
      Tag = 727
      Left = 300
      Top = 588
      Width = 110
      Height = 21
      TabOrder = 20
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object LLbl: TLabel
      Left = 8
      Top = 618
      Caption = 'L  Interest on loans'
    end
    object edL: TTaxEdit
      Tag = 728
      Left = 300
      Top = 614
      Width = 110
      Height = 21
      TabOrder = 21
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object MLbl: TLabel
      Left = 8
      Top = 644
      Caption = 'M  Land tax'
    end
    object edM: TTaxEdit
      Tag = 729
      Left = 300
      Top = 640
      Width = 110
      Height = 21
      TabOrder = 22
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object NLbl: TLabel
      Left = 8
      Top = 670
      Caption = 'N  Legal fees'
    end
    object edN: TTaxEdit
      Tag = 730
      Left = 300
      Top = 666
      Width = 110
      Height = 21
      TabOrder = 23
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object OLbl: TLabel
      Left = 8
      Top = 696
      Caption = 'O  Pest control'
    end
    object edO: TTaxEdit
      Tag = 731
      Left = 300
      Top = 692
      Width = 110
      Height = 21
      TabOrder = 24
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object PLbl: TLabel
      Left = 8
      Top = 722
      Caption = 'P  Property agent fees and commission'
    end
    object edP: TTaxEdit
      Tag = 732
      Left = 300
      Top = 718
      Width = 110
      Height = 21
      TabOrder = 25
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object QLbl: TLabel
      Left = 8
      Top = 748
      Caption = 'Q  Repairs and maintenance'
    end
    object edQ: TTaxEdit
      Tag = 733
      Left = 300
      Top = 744
      Width = 110
      Height = 21
      TabOrder = 26
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object RLbl: TLabel
      Left = 8
      Top = 774
      Caption = 'R  Capital works deductions'
    end
    object edR: TTaxEdit
      Tag = 734
      Left = 300
      Top = 770
      Width = 110
      Height = 21
      TabOrder = 27
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object SLbl: TLabel
      Left = 8
      Top = 800
      Caption = 'S  Stationery, telephone and postage'
    end
    object edS: TTaxEdit
      Tag = 735
      Left = 300
      Top = 796
      Width = 110
      Height = 21
      TabOrder = 28
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object TLbl: TLabel
      Left = 8
      Top = 826
      Caption = 'T  Travel expenses'
    end
    object edT: TTaxEdit
      Tag = 736
      Left = 300
      Top = 822
      Width = 110
      Height = 21
      TabOrder = 29
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object ULbl: TLabel
      Left = 8
      Top = 852
      Caption = 'U  Water charges'
    end
    object edU: TTaxEdit
      Tag = 737
      Left = 300
      Top = 848
      Width = 110
      Height = 21
      TabOrder = 30
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object VLbl: TLabel
      Left = 8
      Top = 878
      Caption = 'V  Sundry rental expenses'
    end
    object edV: TTaxEdit
      Tag = 738
      Left = 300
      Top = 874
      Width = 110
      Height = 21
      TabOrder = 31
      MaxLength = 8
      NumericType = ntCurrency
      ValidChars = '0..9'
      MaxVal = 99999999
      Validate = True
      OnChange = ScheduleChange
    end
    object WLbl: TLabel
      Left = 8
      Top = 912
      Caption = 'W  Total expenses'
    end
    object edW: TTaxEdit
      Tag = 739
      Left = 300
      Top = 908
      Width = 110
      Height = 21
      TabOrder = 32
      MaxLength = 9
      NumericType = ntCurrency
      ValidChars = '0..9,-'
      MinVal = -99999999
      MaxVal = 99999999
      ReadOnly = True
      TabStop = False
      Color = clBtnFace
    end
    object NetLbl: TLabel
      Left = 8
      Top = 938
      Caption = 'Net rent (C less W)'
    end
    object edNet: TTaxEdit
      Tag = 740
      Left = 300
      Top = 934
      Width = 110
      Height = 21
      TabOrder = 33
      MaxLength = 9
      NumericType = ntCurrency
      ValidChars = '0..9,-'
      MinVal = -99999999
      MaxVal = 99999999
      ReadOnly = True
      TabStop = False
      Color = clBtnFace
    end
  end
end

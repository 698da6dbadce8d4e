object QCGT_67: TQCGT_67
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - CGT schedule'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 37
  OnCreate = ChildFormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object ScrollBox1: TScrollBox
    Left = 0
    Top = 0
    Width = 466
    Height = 357
    Align = alClient
    VertScrollBar.Range = 1301
    object HeadingLabel: TLabel
      Left = 8
      Top = 8
      Caption = 'CGT schedule'
      Font.Name = 'Arial'
      Font.Height = -12
      Font.Style = [fsBold]
    end
    object TextLbl1: TTextLbl
      Left = 8
      Top = 28
      Width = 440
      Height = 47
      Text.Strings = (
        'The schedule is lodged with your return only if your total current'
        'year capital gains or your net capital losses carried forward to later'
        'income years are more than $10,000.')
    end
    object Label2: TLabel
      Left = 8
      Top = 79
      Caption = 'Part A - Current year capital gains'
      Font.Name = 'Arial'
      Font.Height = -12
      Font.Style = [fsBold]
    end
    object Label3: TLabel
      Left = 204
      Top = 97
      Caption = 'Index'
    end
    object Label4: TLabel
      Left = 268
      Top = 97
      Caption = 'Disc.'
    end
    object Label5: TLabel
      Left = 332
      Top = 97
      Caption = 'Other'
    end
    object Label6: TLabel
      Left = 8
      Top = 118
      Caption = 'Non-active: shares and units'
    end
    object Edit711: TTaxEdit
      Tag = 711
      Left = 200
      Top = 115
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 0
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit712: TTaxEdit
      Tag = 712
      Left = 264
      Top = 115
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 1
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit713: TTaxEdit
      Tag = 713
      Left = 328
      Top = 115
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 2
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label7: TLabel
      Left = 8
      Top = 142
      Caption = 'Non-active: real estate'
    end
    object Edit714: TTaxEdit
      Tag = 714
      Left = 200
      Top = 139
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 3
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit715: TTaxEdit
      Tag = 715
      Left = 264
      Top = 139
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 4
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit716: TTaxEdit
      Tag = 716
      Left = 328
      Top = 139
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 5
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label8: TLabel
      Left = 8
      Top = 166
      Caption = 'Non-active: other CGT assets'
    end
    object Edit717: TTaxEdit
      Tag = 717
      Left = 200
      Top = 163
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 6
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit718: TTaxEdit
      Tag = 718
      Left = 264
      Top = 163
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 7
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit719: TTaxEdit
      Tag = 719
      Left = 328
      Top = 163
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 8
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label9: TLabel
      Left = 8
      Top = 190
      Caption = 'Collectables'
    end
    object Edit720: TTaxEdit
      Tag = 720
      Left = 200
      Top = 187
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 9
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit721: TTaxEdit
      Tag = 721
      Left = 264
      Top = 187
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 10
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit722: TTaxEdit
      Tag = 722
      Left = 328
      Top = 187
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 11
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label10: TLabel
      Left = 8
      Top = 214
      Caption = 'Active: shares and units'
    end
    object Edit723: TTaxEdit
      Tag = 723
      Left = 200
      Top = 211
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 12
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit724: TTaxEdit
      Tag = 724
      Left = 264
      Top = 211
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 13
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit725: TTaxEdit
      Tag = 725
      Left = 328
      Top = 211
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 14
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label11: TLabel
      Left = 8
      Top = 238
      Caption = 'Active: real estate'
    end
    object Edit726: TTaxEdit
      Tag = 726
      Left = 200
      Top = 235
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 15
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit727: TTaxEdit
      Tag = 727
      Left = 264
      Top = 235
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 16
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit728: TTaxEdit
      Tag = 728
      Left = 328
      Top = 235
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 17
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label12: TLabel
      Left = 8
      Top = 262
      Caption = 'Active: other CGT assets'
    end
    object Edit729: TTaxEdit
      Tag = 729
      Left = 200
      Top = 259
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 18
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit730: TTaxEdit
      Tag = 730
      Left = 264
      Top = 259
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 19
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit731: TTaxEdit
      Tag = 731
      Left = 328
      Top = 259
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 20
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label13: TLabel
      Left = 8
      Top = 286
      Caption = 'Total current year gains'
    end
    object Edit732: TTaxEdit
      Tag = 732
      Left = 200
      Top = 283
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 21
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit733: TTaxEdit
      Tag = 733
      Left = 264
      Top = 283
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 22
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit734: TTaxEdit
      Tag = 734
      Left = 328
      Top = 283
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 23
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label14: TLabel
      Left = 8
      Top = 315
      Caption = 'Part B - Current year capital losses'
      Font.Name = 'Arial'
      Font.Height = -12
      Font.Style = [fsBold]
    end
    object Label15: TLabel
      Left = 396
      Top = 333
      Caption = 'Total'
    end
    object Label16: TLabel
      Left = 8
      Top = 354
      Caption = 'Shares and units'
    end
    object Edit735: TTaxEdit
      Tag = 735
      Left = 389
      Top = 351
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 24
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label17: TLabel
      Left = 8
      Top = 378
      Caption = 'Real estate'
    end
    object Edit736: TTaxEdit
      Tag = 736
      Left = 389
      Top = 375
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 25
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label18: TLabel
      Left = 8
      Top = 402
      Caption = 'Other CGT assets and events'
    end
    object Edit737: TTaxEdit
      Tag = 737
      Left = 389
      Top = 399
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 26
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label19: TLabel
      Left = 8
      Top = 426
      Caption = 'Total current year losses'
    end
    object Edit738: TTaxEdit
      Tag = 738
      Left = 389
      Top = 423
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 27
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label20: TLabel
      Left = 8
      Top = 455
      Caption = 'Part D - Capital losses applied'
      Font.Name = 'Arial'
      Font.Height = -12
      Font.Style = [fsBold]
    end
    object Label21: TLabel
      Left = 204
      Top = 473
      Caption = 'Index'
    end
    object Label22: TLabel
      Left = 268
      Top = 473
      Caption = 'Disc.'
    end
    object Label23: TLabel
      Left = 332
      Top = 473
      Caption = 'Other'
    end
    object Label24: TLabel
      Left = 396
      Top = 473
      Caption = 'Total'
    end
    object Label25: TLabel
      Left = 8
      Top = 494
      Caption = 'Current year losses'
    end
    object Edit739: TTaxEdit
      Tag = 739
      Left = 200
      Top = 491
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 28
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit740: TTaxEdit
      Tag = 740
      Left = 264
      Top = 491
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 29
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit741: TTaxEdit
      Tag = 741
      Left = 328
      Top = 491
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 30
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit742: TTaxEdit
      Tag = 742
      Left = 389
      Top = 491
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 31
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label26: TLabel
      Left = 8
      Top = 518
      Caption = 'Prior year losses'
    end
    object Edit743: TTaxEdit
      Tag = 743
      Left = 200
      Top = 515
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 32
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit744: TTaxEdit
      Tag = 744
      Left = 264
      Top = 515
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 33
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit745: TTaxEdit
      Tag = 745
      Left = 328
      Top = 515
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 34
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit746: TTaxEdit
      Tag = 746
      Left = 389
      Top = 515
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 35
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label27: TLabel
      Left = 8
      Top = 542
      Caption = 'Losses transferred in'
    end
    object Edit747: TTaxEdit
      Tag = 747
      Left = 200
      Top = 539
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 36
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit748: TTaxEdit
      Tag = 748
      Left = 264
      Top = 539
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 37
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit749: TTaxEdit
      Tag = 749
      Left = 328
      Top = 539
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 38
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1100: TTaxEdit
      Tag = 1100
      Left = 389
      Top = 539
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 39
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label28: TLabel
      Left = 8
      Top = 566
      Caption = 'Total losses applied'
    end
    object Edit1101: TTaxEdit
      Tag = 1101
      Left = 200
      Top = 563
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 40
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1102: TTaxEdit
      Tag = 1102
      Left = 264
      Top = 563
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 41
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1103: TTaxEdit
      Tag = 1103
      Left = 328
      Top = 563
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 42
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1104: TTaxEdit
      Tag = 1104
      Left = 389
      Top = 563
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 43
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label29: TLabel
      Left = 8
      Top = 595
      Caption = 'Part E - Capital gains after capital losses'
      Font.Name = 'Arial'
      Font.Height = -12
      Font.Style = [fsBold]
    end
    object Label30: TLabel
      Left = 204
      Top = 613
      Caption = 'Index'
    end
    object Label31: TLabel
      Left = 268
      Top = 613
      Caption = 'Disc.'
    end
    object Label32: TLabel
      Left = 332
      Top = 613
      Caption = 'Other'
    end
    object Label33: TLabel
      Left = 8
      Top = 634
      Caption = 'Non-active assets'
    end
    object Edit1105: TTaxEdit
      Tag = 1105
      Left = 200
      Top = 631
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 44
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1106: TTaxEdit
      Tag = 1106
      Left = 264
      Top = 631
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 45
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1107: TTaxEdit
      Tag = 1107
      Left = 328
      Top = 631
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 46
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label34: TLabel
      Left = 8
      Top = 658
      Caption = 'Active assets'
    end
    object Edit1108: TTaxEdit
      Tag = 1108
      Left = 200
      Top = 655
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 47
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1109: TTaxEdit
      Tag = 1109
      Left = 264
      Top = 655
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 48
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1110: TTaxEdit
      Tag = 1110
      Left = 328
      Top = 655
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 49
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label35: TLabel
      Left = 8
      Top = 682
      Caption = 'Total'
    end
    object Edit1111: TTaxEdit
      Tag = 1111
      Left = 200
      Top = 679
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 50
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1112: TTaxEdit
      Tag = 1112
      Left = 264
      Top = 679
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 51
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1113: TTaxEdit
      Tag = 1113
      Left = 328
      Top = 679
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 52
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label36: TLabel
      Left = 8
      Top = 711
      Caption = 'Part F - General discount'
      Font.Name = 'Arial'
      Font.Height = -12
      Font.Style = [fsBold]
    end
    object Label37: TLabel
      Left = 268
      Top = 729
      Caption = 'Disc.'
    end
    object Label38: TLabel
      Left = 8
      Top = 750
      Caption = 'From non-active assets'
    end
    object Edit1114: TTaxEdit
      Tag = 1114
      Left = 264
      Top = 747
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 53
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label39: TLabel
      Left = 8
      Top = 774
      Caption = 'From active assets'
    end
    object Edit1115: TTaxEdit
      Tag = 1115
      Left = 264
      Top = 771
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 54
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label40: TLabel
      Left = 8
      Top = 803
      Caption = 'Part G - Small business concessions'
      Font.Name = 'Arial'
      Font.Height = -12
      Font.Style = [fsBold]
    end
    object Label41: TLabel
      Left = 204
      Top = 821
      Caption = 'Index'
    end
    object Label42: TLabel
      Left = 268
      Top = 821
      Caption = 'Disc.'
    end
    object Label43: TLabel
      Left = 332
      Top = 821
      Caption = 'Other'
    end
    object Label44: TLabel
      Left = 8
      Top = 842
      Caption = 'Active asset reduction'
    end
    object Edit1116: TTaxEdit
      Tag = 1116
      Left = 200
      Top = 839
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 55
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1117: TTaxEdit
      Tag = 1117
      Left = 264
      Top = 839
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 56
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1118: TTaxEdit
      Tag = 1118
      Left = 328
      Top = 839
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 57
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label45: TLabel
      Left = 8
      Top = 866
      Caption = 'Retirement exemption'
    end
    object Edit1119: TTaxEdit
      Tag = 1119
      Left = 200
      Top = 863
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 58
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1120: TTaxEdit
      Tag = 1120
      Left = 264
      Top = 863
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 59
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1121: TTaxEdit
      Tag = 1121
      Left = 328
      Top = 863
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 60
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label46: TLabel
      Left = 8
      Top = 890
      Caption = 'Roll-over'
    end
    object Edit1122: TTaxEdit
      Tag = 1122
      Left = 200
      Top = 887
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 61
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1123: TTaxEdit
      Tag = 1123
      Left = 264
      Top = 887
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 62
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1124: TTaxEdit
      Tag = 1124
      Left = 328
      Top = 887
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 63
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label47: TLabel
      Left = 8
      Top = 919
      Caption = 'Part H - Net capital gains'
      Font.Name = 'Arial'
      Font.Height = -12
      Font.Style = [fsBold]
    end
    object Label48: TLabel
      Left = 204
      Top = 937
      Caption = 'Index'
    end
    object Label49: TLabel
      Left = 268
      Top = 937
      Caption = 'Disc.'
    end
    object Label50: TLabel
      Left = 332
      Top = 937
      Caption = 'Other'
    end
    object Label51: TLabel
      Left = 396
      Top = 937
      Caption = 'Total'
    end
    object Label52: TLabel
      Left = 8
      Top = 958
      Caption = 'Discount and concessions'
    end
    object Edit1125: TTaxEdit
      Tag = 1125
      Left = 200
      Top = 955
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 64
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1126: TTaxEdit
      Tag = 1126
      Left = 264
      Top = 955
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 65
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1127: TTaxEdit
      Tag = 1127
      Left = 328
      Top = 955
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 66
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label53: TLabel
      Left = 8
      Top = 982
      Caption = 'Net capital gains'
    end
    object Edit1128: TTaxEdit
      Tag = 1128
      Left = 200
      Top = 979
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 67
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1129: TTaxEdit
      Tag = 1129
      Left = 264
      Top = 979
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 68
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1130: TTaxEdit
      Tag = 1130
      Left = 328
      Top = 979
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 69
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Edit1131: TTaxEdit
      Tag = 1131
      Left = 389
      Top = 979
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 70
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label54: TLabel
      Left = 8
      Top = 1011
      Caption = 'Part I - Unapplied net capital losses carried forward'
      Font.Name = 'Arial'
      Font.Height = -12
      Font.Style = [fsBold]
    end
    object Label55: TLabel
      Left = 396
      Top = 1029
      Caption = 'Total'
    end
    object Label56: TLabel
      Left = 8
      Top = 1050
      Caption = 'From collectables'
    end
    object Edit1132: TTaxEdit
      Tag = 1132
      Left = 389
      Top = 1047
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 71
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label57: TLabel
      Left = 8
      Top = 1074
      Caption = 'From all other CGT assets'
    end
    object Edit1133: TTaxEdit
      Tag = 1133
      Left = 389
      Top = 1071
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 72
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label58: TLabel
      Left = 8
      Top = 1103
      Caption = 'Part J - Small business 15-year exemption'
      Font.Name = 'Arial'
      Font.Height = -12
      Font.Style = [fsBold]
    end
    object Label59: TLabel
      Left = 8
      Top = 1126
      Caption = 'Exempt capital gains'
    end
    object Edit1134: TTaxEdit
      Tag = 1134
      Left = 389
      Top = 1123
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 73
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label60: TLabel
      Left = 8
      Top = 1150
      Caption = 'CGT asset or event code'
    end
    object Edit1135: TTaxEdit
      Tag = 1135
      Left = 392
      Top = 1147
      Width = 30
      Height = 21
      TabOrder = 74
      MaxLength = 1
    end
    object Label61: TLabel
      Left = 8
      Top = 1179
      Caption = 'Part K - Scrip-for-scrip roll-over'
      Font.Name = 'Arial'
      Font.Height = -12
      Font.Style = [fsBold]
    end
    object RollOverCheckBox: TCheckBox
      Tag = 1136
      Left = 8
      Top = 1199
      Width = 300
      Height = 17
      Caption = 'Scrip-for-scrip roll-over chosen'
      TabOrder = 75
    end
    object Label62: TLabel
      Left = 8
      Top = 1226
      Caption = 'Original cost base'
    end
    object Edit1137: TTaxEdit
      Tag = 1137
      Left = 389
      Top = 1223
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 76
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label63: TLabel
      Left = 8
      Top = 1250
      Caption = 'Replacement market value'
    end
    object Edit1138: TTaxEdit
      Tag = 1138
      Left = 389
      Top = 1247
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 77
      NumericType = ntCurrency
      MaxLength = 8
    end
    object Label64: TLabel
      Left = 8
      Top = 1274
      Caption = 'Cash and other'
    end
    object Edit1139: TTaxEdit
      Tag = 1139
      Left = 389
      Top = 1271
      Width = 60
      Height = 21
      Color = clBtnFace
      ReadOnly = True
      TabOrder = 78
      NumericType = ntCurrency
      MaxLength = 8
    end
  end
end
